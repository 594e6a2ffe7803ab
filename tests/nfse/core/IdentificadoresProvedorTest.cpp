/*
 * Builds identifiers for signed XML elements from a model, which is a prefix plus a list of parts,
 * and a set of note values. MontaId concatenates the parts, and AtributoId wraps the result as an
 * XML attribute or leaves it out. Both tests draw on the same values, so a change in Valores
 * alters the expected strings in each.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/IdentificadoresProvedor.h"

using namespace NFSe;

namespace {

TValoresId Valores() {
  TValoresId V;
  // The hyphen tells the two number parts apart: piNumeroRps gives 12-3 and piDigitosRps gives
  // 123.
  V.NumeroRps = "12-3";
  V.SerieRps = "A";
  V.TipoRps = "1";
  V.DocEmitente = "11.222.333/0001-81";
  V.DocPrestador = "44.555.666/0001-99";
  V.Numero = "15";
  V.Ano = 2024;
  return V;
}

}  // namespace

TEST(IdentificadoresProvedor, Modelos) {
  using P = TParteId;
  using L = TLarguraId;
  // Documents are reduced to digits. Padding to six turns 15 into 000015, and llCorta with eight
  // keeps the first eight digits of the document. A zero-fill width is a minimum: 123 with width
  // two stays 123.
  const struct {
    TModeloId Modelo;
    const char* Id;
  } Casos[] = {
      {{"rps", {{P::piDigitosRps}}}, "rps123"},
      {{"lote", {{P::piDigitosNumero}}}, "lote15"},
      {{"R", {{P::piSerieRps}, {P::piTipoRps}, {P::piNumeroRps}}}, "RA112-3"},
      {{"", {{P::piDocEmitente}, {P::piAno}, {P::piDigitosNumero, L::llZeros, 6}}},
       "112223330001812024000015"},
      {{"", {{P::piDocPrestador, L::llCorta, 8}, {P::piDigitosRps, L::llZeros, 2}}},
       "44555666123"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Id);
    EXPECT_EQ(MontaId(Caso.Modelo, Valores()), Caso.Id);
  }
}

TEST(IdentificadoresProvedor, Atributo) {
  const TModeloId Lote{"lote", {{TParteId::piDigitosNumero}}};
  TModeloId SemNome = Lote;
  // Without this flag an empty attribute name means no attribute at all. With it the name falls
  // back to Id, though a name that is given still wins.
  SemNome.SemIdentificador = true;
  TValoresId Escapado = Valores();
  // The value goes inside double quotes, so both the ampersand and the quote must come out as
  // entities.
  Escapado.NumeroRps = "a&\"b";
  const struct {
    TModeloId Modelo;
    const char* Identificador;
    TValoresId Valores;
    const char* Atributo;
  } Casos[] = {
      {Lote, "Id", Valores(), " Id=\"lote15\""},
      {Lote, "", Valores(), ""},
      {SemNome, "", Valores(), " Id=\"lote15\""},
      {SemNome, "id", Valores(), " id=\"lote15\""},
      {{"", {{TParteId::piNumeroRps}}}, "Id", Escapado, " Id=\"a&amp;&quot;b\""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Atributo);
    EXPECT_EQ(AtributoId(Caso.Modelo, Caso.Identificador, Caso.Valores), Caso.Atributo);
  }
}
