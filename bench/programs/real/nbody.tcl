# The n-body simulation of the Jovian planets: N steps of 0.01 days; prints the
# energy before and after, in units of 1e-9, rounded. The bodies are numbered
# from 0; their positions, velocities and masses are arrays by that number.
set PI 3.141592653589793
set SOLAR_MASS [expr {4.0 * $PI * $PI}]
set DAYS_PER_YEAR 365.24
set nbodies 0

proc body {px py pz pvx pvy pvz pmass} {
  global SOLAR_MASS DAYS_PER_YEAR nbodies x y z vx vy vz mass
  set i $nbodies
  set x($i) $px; set y($i) $py; set z($i) $pz
  set vx($i) [expr {$pvx * $DAYS_PER_YEAR}]
  set vy($i) [expr {$pvy * $DAYS_PER_YEAR}]
  set vz($i) [expr {$pvz * $DAYS_PER_YEAR}]
  set mass($i) [expr {$pmass * $SOLAR_MASS}]
  incr nbodies
}

proc make_bodies {} {
  body 0.0 0.0 0.0 0.0 0.0 0.0 1.0
  body 4.84143144246472090 -1.16032004402742839 -0.103622044471123109 \
       0.00166007664274403694 0.00769901118419740425 -0.0000690460016972063023 \
       0.000954791938424326609
  body 8.34336671824457987 4.12479856412430479 -0.403523417114321381 \
       -0.00276742510726862411 0.00499852801234917238 0.0000230417297573763929 \
       0.000285885980666130812
  body 12.8943695621391310 -15.1111514016986312 -0.223307578892655734 \
       0.00296460137564761618 0.00237847173959480950 -0.0000296589568540237556 \
       0.0000436624404335156298
  body 15.3796971148509165 -25.9193146099879641 0.179258772950371181 \
       0.00268067772490389322 0.00162824170038242295 -0.0000951592254519715870 \
       0.0000515138902046611451
}

proc offset_momentum {} {
  global SOLAR_MASS nbodies vx vy vz mass
  set px 0.0; set py 0.0; set pz 0.0
  for {set i 0} {$i < $nbodies} {incr i} {
    set px [expr {$px + $vx($i) * $mass($i)}]
    set py [expr {$py + $vy($i) * $mass($i)}]
    set pz [expr {$pz + $vz($i) * $mass($i)}]
  }
  set vx(0) [expr {-$px / $SOLAR_MASS}]
  set vy(0) [expr {-$py / $SOLAR_MASS}]
  set vz(0) [expr {-$pz / $SOLAR_MASS}]
}

proc energy {} {
  global nbodies x y z vx vy vz mass
  set e 0.0
  set n $nbodies
  for {set i 0} {$i < $n} {incr i} {
    set e [expr {$e + 0.5 * $mass($i) * ($vx($i) * $vx($i) + $vy($i) * $vy($i) + $vz($i) * $vz($i))}]
    for {set j [expr {$i + 1}]} {$j < $n} {incr j} {
      set dx [expr {$x($i) - $x($j)}]
      set dy [expr {$y($i) - $y($j)}]
      set dz [expr {$z($i) - $z($j)}]
      set e [expr {$e - $mass($i) * $mass($j) / sqrt($dx * $dx + $dy * $dy + $dz * $dz)}]
    }
  }
  return $e
}

proc advance {dt} {
  global nbodies x y z vx vy vz mass
  set n $nbodies
  for {set i 0} {$i < $n} {incr i} {
    for {set j [expr {$i + 1}]} {$j < $n} {incr j} {
      set dx [expr {$x($i) - $x($j)}]
      set dy [expr {$y($i) - $y($j)}]
      set dz [expr {$z($i) - $z($j)}]
      set d2 [expr {$dx * $dx + $dy * $dy + $dz * $dz}]
      set mag [expr {$dt / ($d2 * sqrt($d2))}]
      set bm [expr {$mass($i) * $mag}]
      set cm [expr {$mass($j) * $mag}]
      set vx($i) [expr {$vx($i) - $dx * $cm}]
      set vy($i) [expr {$vy($i) - $dy * $cm}]
      set vz($i) [expr {$vz($i) - $dz * $cm}]
      set vx($j) [expr {$vx($j) + $dx * $bm}]
      set vy($j) [expr {$vy($j) + $dy * $bm}]
      set vz($j) [expr {$vz($j) + $dz * $bm}]
    }
  }
  for {set i 0} {$i < $n} {incr i} {
    set x($i) [expr {$x($i) + $dt * $vx($i)}]
    set y($i) [expr {$y($i) + $dt * $vy($i)}]
    set z($i) [expr {$z($i) + $dt * $vz($i)}]
  }
}

# Rounds to the nearest integer.
proc round_int {v} { return [expr {entier(floor($v + 0.5))}] }

proc main {argv} {
  set n [expr {[llength $argv] > 0 ? [lindex $argv 0] : 400000}]
  make_bodies
  offset_momentum
  puts "energy before: [round_int [expr {[energy] * 1000000000.0}]]"
  for {set k 0} {$k < $n} {incr k} { advance 0.01 }
  puts "energy after: [round_int [expr {[energy] * 1000000000.0}]]"
}

main $argv
