#pragma once
// The web addresses of the databases that the element docstrings cite, one each, spliced into
// docstring literals at compile time.

// NIST Atomic Spectra Database.
#define KORVANE_NIST_URL "https://www.nist.gov/pml/atomic-spectra-database"
// TOPbase, the Opacity Project's database: its photoionization cross-section page.
#define KORVANE_TOPBASE_URL "https://cdsweb.u-strasbg.fr/topbase/xsections.html"
// The ion-by-ion cooling efficiencies (catalogue J/ApJS/199/20 at CDS).
#define KORVANE_PIRREL_URL "https://cdsarc.cds.unistra.fr/viz-bin/cat/J/ApJS/199/20"
