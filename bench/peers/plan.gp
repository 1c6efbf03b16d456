# gnuplot's plan picture, the peer of doseplan --save: the same two pads
# from the same tables (Weights-IRRAD_P.txt, DoseEBR-IRRAD_P.txt, the
# weighted profiles of Profiles-IRRAD_P.txt, the tumours t1a-t1b and
# t2a-t2b), at 1200 x 900 (PNG, SVG) or 20 x 15 cm (PDF).
#   gnuplot -e "fmt='png'; out='plan.png'; t1a=10; t1b=20; t2a=60.5; t2b=72" plan.gp
if (fmt eq 'png') set terminal pngcairo size 1200,900 font 'TeX Gyre Heros,11'
if (fmt eq 'pdf') set terminal pdfcairo size 20cm,15cm font 'TeX Gyre Heros,8'
if (fmt eq 'svg') set terminal svg size 1200,900 font 'TeX Gyre Heros,11'
set output out
set multiplot layout 2,1 title 'Graph'
set key off
set xlabel 'Profile number'
set ylabel 'Fluency (Proton/mm^2)'
set xrange [0:40]
set yrange [0:*]
plot 'Weights-IRRAD_P.txt' using (real(substr(strcol(2), 16, 99))):1 with linespoints pt 7 ps 1 lc rgb 'black'
set xlabel 'Depth in water (mm)'
set ylabel 'Dose (Gy)'
set xrange [0:100]
set arrow 1 from t1a,1 to t1b,1 nohead lw 4 lc rgb '#00c0c0'
set arrow 2 from t2a,1 to t2b,1 nohead lw 4 lc rgb '#00c0c0'
plot 'Profiles-IRRAD_P.txt' using 1:2 with lines lc rgb 'red', \
     'DoseEBR-IRRAD_P.txt' using 1:2 with lines lc rgb 'blue', \
     'DoseEBR-IRRAD_P.txt' using 1:($2*$3) with lines lw 2 lc rgb 'black'
unset multiplot
