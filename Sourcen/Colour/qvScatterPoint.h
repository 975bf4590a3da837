#pragma once

// A measured point handed to the grid fit and returned by the reverse lookup: only the first
// input-dimension coordinates and output-dimension values are read.
struct CqvScatterPoint
{
    double input[8];
    double output[8];
};

// The same with the point's weight in the fit.
struct CqvScatterPointWeighted
{
    double input[8];
    double output[8];
    double weight;
};
