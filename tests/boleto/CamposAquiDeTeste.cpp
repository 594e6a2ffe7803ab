#include "tests/boleto/CamposAquiDeTeste.h"

#include <tuple>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

namespace {

const std::string Numero = "12";
const TDateTime Dia = EncodeDate(2025, 3, 10);
const Currency Quantia = Currency::DeUnidades(1234567);

}  // namespace

void EscreveCamposAquiDeTeste(TVEZuRegistroCnab& Registro, const std::string& Texto) {
  using enum TFormatoCnab;
  EscreveCamposAqui<TamanhoCamposAquiDeTeste>(
      Registro, {},
      std::tuple(CampoCnab<1, 10, Alfa>(Texto), CampoCnab<11, 8, Numerico>(Texto), CampoCnab<19, 5, Alfa, U'0'>(Texto),
                 CampoCnab<24, 6, Digitos>(Texto), CampoCnab<30, 5, Inteiro>(42), CampoCnab<35, 4, Inteiro>(-42),
                 CampoCnab<39, 13, Valor>(Quantia), CampoCnab<52, 6, Data>(Dia), CampoCnab<58, 8, DataLonga>(Dia),
                 CampoCnab<66, 40, Juntos>({&Texto, &Numero, &Texto}), CampoCnab<106, 3, Numerico, U' '>(Numero),
                 CampoCnab<109, 1, Alfa>(Texto), CampoCnab<110, 1, Numerico>(Texto), CampoCnab<111, 2, Alfa>(Texto),
                 CampoCnab<113, 2, Numerico>(Texto), CampoCnab<115, 2, Alfa, U'0'>(Texto),
                 CampoCnab<117, 1, Inteiro>(7), CampoCnab<118, 6, Inteiro>(999999)));
}

void EscreveLinhasDeTeste(TVEZuRegistroCnab& Registro, const std::string& Texto) {
  using enum TFormatoCnab;
  EscreveCampos(Registro, TamanhoCamposAquiDeTeste,
                {{1, 10, Alfa, Texto},
                 {11, 8, Numerico, Texto},
                 {19, 5, Alfa, Texto, U'0'},
                 {24, 6, Digitos, Texto},
                 {30, 5, Inteiro, 42},
                 {35, 4, Inteiro, -42},
                 {39, 13, Valor, Quantia},
                 {52, 6, Data, Dia},
                 {58, 8, DataLonga, Dia},
                 {66, 40, Juntos, {&Texto, &Numero, &Texto}},
                 {106, 3, Numerico, Numero, U' '},
                 {109, 1, Alfa, Texto},
                 {110, 1, Numerico, Texto},
                 {111, 2, Alfa, Texto},
                 {113, 2, Numerico, Texto},
                 {115, 2, Alfa, Texto, U'0'},
                 {117, 1, Inteiro, 7},
                 {118, 6, Inteiro, 999999}});
}
