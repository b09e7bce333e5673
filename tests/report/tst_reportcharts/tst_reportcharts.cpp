// The report engine's charts as built and painted: each series and slice in its own colour, value axes
// on nice scales, texts whole and apart, and depth in the 3D styles; and the check that finds what
// would keep a reader from reading a chart.
#include "TestReportCharts.h"

#include <QTest>

QTEST_MAIN(TestReportCharts)
