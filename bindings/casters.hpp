#pragma once
// Quicker loading of NumPy arguments into vectors, matrices and tables. pybind11 converts each Eigen
// argument through a temporary NumPy view of the new matrix and PyArray_CopyInto: about 1 us per
// argument however small, so some 1.5 us per (2, n) table with the list caster's Python iterator,
// which for Fe I's 57,121 collision-strength tables outweighs the work of most calls; and a large
// C-ordered matrix goes through NumPy's general strided copy. The casters below copy a float64 ndarray
// straight from its data pointer and byte strides, and walk a list or tuple of tables by index; any
// other argument goes to pybind11's own Eigen and list casters, so that what converts, what fails and
// every value stay exactly as pybind11 makes them. Results go out to Python as pybind11 makes them (a
// const result stays a read-only array).

#include <pybind11/eigen.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <korvane/types.hpp>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace binders::casters {

// A NumPy ndarray itself (no subclass: those may carry their own semantics) of native-order, aligned
// float64, whose data a caster may read in place. pybind11 accepts such an array in either of its
// conversion passes and copies its values unchanged, which is all that the fast paths do.
inline const pybind11::detail::PyArray_Proxy* plain_float64_array(PyObject* object,
                                                                   const pybind11::detail::npy_api& api)
{
    using pybind11::detail::npy_api;
    if (Py_TYPE(object) != api.PyArray_Type_)
        return nullptr;
    const auto* array = pybind11::detail::array_proxy(object);
    if (!(array->flags & npy_api::NPY_ARRAY_ALIGNED_))
        return nullptr;
    const auto* descr = pybind11::detail::array_descriptor_proxy(array->descr);
#if PY_LITTLE_ENDIAN
    constexpr char swapped = '>';
#else
    constexpr char swapped = '<';
#endif
    if (descr->type_num != npy_api::NPY_DOUBLE_ || descr->byteorder == swapped)
        return nullptr;
    return array;
}

inline double read(const char* p)
{
    double x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// Copies the rows x columns doubles at `data` (byte strides `row`, `column`, of either sign) into
// column-major `out`. A Fortran-ordered block is one memcpy. Any other goes column by column down a
// band of at most 256 rows, writing each column's part in one run; a C-ordered source is then read 256
// cache lines at a time, each used for 8 columns running, which stay in L1 even for a tall matrix.
inline void copy_to_column_major(const char* data, Py_ssize_t row, Py_ssize_t column, Eigen::Index rows,
                                 Eigen::Index columns, double* out)
{
    if (rows == 0 || columns == 0)
        return;
    constexpr Py_ssize_t size = Py_ssize_t(sizeof(double));
    if ((rows == 1 || row == size) && (columns == 1 || column == rows * size)) {
        std::memcpy(out, data, std::size_t(rows * columns) * sizeof(double));
        return;
    }
    constexpr Eigen::Index band = 256;
    for (Eigen::Index i0 = 0; i0 < rows; i0 += band) {
        const Eigen::Index i1 = std::min(i0 + band, rows);
        for (Eigen::Index j = 0; j < columns; ++j) {
            const char* p = data + i0 * row + j * column;
            double* o = out + j * rows;
            for (Eigen::Index i = i0; i < i1; ++i, p += row)
                o[i] = read(p);
        }
    }
}

// Fills `matrix` from a float64 ndarray of the dimensions `Type` takes directly: 1-D for a vector,
// 2-D for a matrix, 2-D with two rows for a table; false, with `matrix` untouched, for anything else.
template <typename Type>
bool load_plain(PyObject* object, const pybind11::detail::npy_api& api, Type& matrix)
{
    static_assert(!Type::IsRowMajor);
    const auto* array = plain_float64_array(object, api);
    if (array == nullptr)
        return false;
    if constexpr (Type::ColsAtCompileTime == 1) {
        if (array->nd != 1)
            return false;
        matrix.resize(array->dimensions[0]);
        copy_to_column_major(array->data, array->strides[0], 0, array->dimensions[0], 1, matrix.data());
    } else {
        if (array->nd != 2 || (Type::RowsAtCompileTime != Eigen::Dynamic &&
                               array->dimensions[0] != Type::RowsAtCompileTime))
            return false;
        matrix.resize(array->dimensions[0], array->dimensions[1]);
        copy_to_column_major(array->data, array->strides[0], array->strides[1], array->dimensions[0],
                             array->dimensions[1], matrix.data());
    }
    return true;
}

// Type under another name: pybind11's own Eigen caster takes any plain Eigen type, so it still applies
// to this one after Type's caster is specialized below, with Type's dimensions, checks and copy.
template <typename Type>
struct Renamed : Type {
    using Type::Type;
};

}  // namespace binders::casters

namespace pybind11::detail {

// The caster of a plain Eigen type: load takes the fast path or else pybind11's own Eigen caster; cast
// is pybind11's, which has no hook of its own to reuse once the type's caster is specialized, so it is
// spelled out here with pybind11's own helpers: the same policies, the same arrays.
template <typename Type>
struct quick_eigen_caster {
    using props = EigenProps<Type>;

    bool load(handle src, bool convert)
    {
        if (binders::casters::load_plain(src.ptr(), npy_api::get(), value))
            return true;
        // pybind11's Eigen caster, instantiated for a type that only names Type anew: it decides what
        // converts and how, and its result moves over without a copy.
        make_caster<binders::casters::Renamed<Type>> renamed;
        if (!renamed.load(src, convert))
            return false;
        value = std::move(static_cast<Type&>(cast_op<binders::casters::Renamed<Type>&>(renamed)));
        return true;
    }

private:
    template <typename CType>
    static handle cast_impl(CType* src, return_value_policy policy, handle parent)
    {
        switch (policy) {
            case return_value_policy::take_ownership:
            case return_value_policy::automatic:
                return eigen_encapsulate<props>(src);
            case return_value_policy::move:
                return eigen_encapsulate<props>(new CType(std::move(*src)));
            case return_value_policy::copy:
                return eigen_array_cast<props>(*src);
            case return_value_policy::reference:
            case return_value_policy::automatic_reference:
                return eigen_ref_array<props>(*src);
            case return_value_policy::reference_internal:
                return eigen_ref_array<props>(*src, parent);
            default:
                throw cast_error("unhandled return_value_policy: should not happen!");
        }
    }

    static return_value_policy by_value(return_value_policy policy)
    {
        return policy == return_value_policy::automatic || policy == return_value_policy::automatic_reference
                   ? return_value_policy::copy
                   : policy;
    }

public:
    static handle cast(Type&& src, return_value_policy, handle parent)
    {
        return cast_impl(&src, return_value_policy::move, parent);
    }
    // A const result moves into a const matrix, which eigen_ref_array marks read-only.
    static handle cast(const Type&& src, return_value_policy, handle parent)
    {
        return cast_impl(&src, return_value_policy::move, parent);
    }
    static handle cast(Type& src, return_value_policy policy, handle parent)
    {
        return cast_impl(&src, by_value(policy), parent);
    }
    static handle cast(const Type& src, return_value_policy policy, handle parent)
    {
        return cast_impl(&src, by_value(policy), parent);
    }
    static handle cast(Type* src, return_value_policy policy, handle parent)
    {
        return cast_impl(src, policy, parent);
    }
    static handle cast(const Type* src, return_value_policy policy, handle parent)
    {
        return cast_impl(src, policy, parent);
    }

    static constexpr auto name = props::descriptor;

    // NOLINTNEXTLINE(google-explicit-constructor)
    operator Type*() { return &value; }
    // NOLINTNEXTLINE(google-explicit-constructor)
    operator Type&() { return value; }
    // NOLINTNEXTLINE(google-explicit-constructor)
    operator Type&&() && { return std::move(value); }
    template <typename T>
    using cast_op_type = movable_cast_op_type<T>;

private:
    Type value;
};

template <>
struct type_caster<Eigen::VectorXd> : quick_eigen_caster<Eigen::VectorXd> {};
template <>
struct type_caster<Eigen::MatrixXd> : quick_eigen_caster<Eigen::MatrixXd> {};
template <>
struct type_caster<korvane::BivariateTable> : quick_eigen_caster<korvane::BivariateTable> {};

// std::vector<korvane::BivariateTable>: a list or tuple is walked by index, each element taken by
// the fast copy or else by the table's caster above; other sequences load as pybind11 loads them. The
// walk reads the size anew at each step, as the list iterator does, and holds a reference to an
// element while pybind11 converts it (that may run Python code). Results go out through pybind11's
// list caster unchanged.
template <>
struct type_caster<std::vector<korvane::BivariateTable>>
    : list_caster<std::vector<korvane::BivariateTable>, korvane::BivariateTable> {
    bool load(handle src, bool convert)
    {
        PyObject* sequence = src.ptr();
        const bool list = PyList_CheckExact(sequence);
        if (!list && !PyTuple_CheckExact(sequence))
            return list_caster::load(src, convert);
        const npy_api& api = npy_api::get();
        value.clear();
        value.reserve(std::size_t(Py_SIZE(sequence)));
        for (Py_ssize_t i = 0; i < Py_SIZE(sequence); ++i) {
            PyObject* item = list ? PyList_GET_ITEM(sequence, i) : PyTuple_GET_ITEM(sequence, i);
            value.emplace_back();
            if (binders::casters::load_plain(item, api, value.back()))
                continue;
            const object element = reinterpret_borrow<object>(item);
            make_caster<korvane::BivariateTable> table;
            if (!table.load(element, convert))
                return false;
            value.back() = cast_op<korvane::BivariateTable&&>(std::move(table));
        }
        return true;
    }
};

}  // namespace pybind11::detail
