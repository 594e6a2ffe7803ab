/*
 * Checks the writer of the DPS document: the identifier it composes, the XML it produces, and the
 * alerts it raises. Most cases start from one complete sample note, change a few fields through a
 * callback, write it with Escreve, and then search the resulting text and validate it against the
 * DPS schema. Alerts and schema validity are checked separately, because the writer can produce a
 * document the schema refuses without raising an alert. The identifier is tested on its own first,
 * then as it appears in the note and in the XML.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/PadraoNacionalTeste.h"

using namespace NFSe;

namespace {

// Drops the line breaks at the end, so that a final newline in a fixture file does not count as a
// difference. Spaces and inner breaks stay. The empty() test comes first because back() on an
// empty string is undefined, which matters for text made of line breaks alone.
std::string Apara(std::string T) {
  while (!T.empty() && (T.back() == '\n' || T.back() == '\r')) T.pop_back();
  return T;
}

using Escritor = PadraoNacionalTeste;

TEST(EscritorPadraoNacional, MontaIdDps) {
  // The expected values are split into the parts of the identifier: municipality, a type digit (1
  // for a CPF, 2 for a CNPJ), document, series and number. Short parts are filled with zeros on
  // the left, and long ones keep their first characters: 35503089 becomes 3550308, and the 16
  // digits 1234567890123456 become 123456789012345. Punctuation in the document and spaces around
  // the values are dropped, while letters in the series stay.
  const struct {
    const char *Municipio, *Documento, *Serie, *Numero, *Esperado;
  } Casos[] = {
      {"3550308", "123.456.789-09", "1", "42",
       "3550308" "1" "00012345678909" "00001" "000000000000042"},
      {"3550308", "12.345.678/0001-95", "1", "42",
       "3550308" "2" "12345678000195" "00001" "000000000000042"},
      {"35503089", "12345678000195", "1", "42",
       "3550308" "2" "12345678000195" "00001" "000000000000042"},
      {"3550308", "12345678000195", "A1", "42",
       "3550308" "2" "12345678000195" "000A1" "000000000000042"},
      {"3550308", "12345678000195", "1", "1234567890123456",
       "3550308" "2" "12345678000195" "00001" "123456789012345"},
      {" 3550308 ", "12345678000195", " 7 ", " 42 ",
       "3550308" "2" "12345678000195" "00007" "000000000000042"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Documento) + " " + C.Serie + " " + C.Numero);
    const std::string Id = TNFSeW_PadraoNacional::MontaIdDps(C.Municipio, C.Documento, C.Serie,
                                                             C.Numero);
    EXPECT_EQ(Id, C.Esperado);
    // The parts have fixed widths: 7 + 1 + 14 + 5 + 15 = 42. The DPS prefix is not part of what
    // MontaIdDps returns.
    EXPECT_EQ(Id.size(), 42u);
  }
}

// The identifier reaches the note and the document; a series that is no
// number is written as 0.
TEST_F(Escritor, IdentificadorNaNotaENoDocumento) {
  C->NotasFiscais().Clear();
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  PreencheNotaCompleta(Nota.NFSe);
  // An 11-digit document makes the two outputs differ: the identifier pads it to 14 digits after
  // the type digit 1, while the CPF element carries the 11 digits alone.
  Nota.NFSe.Prestador.IdentificacaoPrestador.CpfCnpj = "123.456.789-09";
  Nota.NFSe.IdentificacaoRps.Serie = "A1";
  // The XML must be generated before InfID.ID is read, since the identifier is expected to reflect
  // the document and series changed just above.
  const std::string Xml = Nota.GeraXml();
  // Reads as DPS, 3550308, 1, 00012345678909, 000A1 and 000000000000042, which is 3 + 42 = 45
  // characters. The letter of the series survives here although the serie element below loses it.
  EXPECT_EQ(Nota.NFSe.InfID.ID, "DPS3550308100012345678909000A1000000000000042");
  EXPECT_NE(Xml.find("<infDPS Id=\"DPS3550308100012345678909000A1000000000000042\">"),
            std::string::npos);
  EXPECT_NE(Xml.find("<serie>0</serie>"), std::string::npos);
  EXPECT_NE(Xml.find("<CPF>12345678909</CPF>"), std::string::npos);
}

TEST_F(Escritor, DpsCompletaIgualAoModeloEValida) {
  std::string Alertas;
  const std::string Xml = Escreve([](TNFSe&) {}, &Alertas);
  // The whole text is compared, so element order, number formats and spacing are pinned as well as
  // the values.
  EXPECT_EQ(Apara(Xml), Apara(Fixture("dps-completa.xml")));
  EXPECT_EQ(Alertas, "");
  // Valida answers with the schema's complaints, so an empty string means the document is valid.
  EXPECT_EQ(Valida(Xml, "DPS_v1.00.xsd"), "");
  // The document is validated again after signing because the signature adds content of its own,
  // which the schema must also accept in that place.
  const std::string Assinado = C->SSL().Assina(Xml, "DPS", "infDPS", "", "Id");
  EXPECT_EQ(Valida(Assinado, "DPS_v1.00.xsd"), "");
}

TEST_F(Escritor, Variantes) {
  const std::string Muitos = "Número de ocorrências maior que o máximo permitido - Máximo 1000";
  // Each row changes the complete note with Ajusta, then lists fragments the XML must hold and
  // fragments it must not. Many fragments span several elements, so they also pin the order of
  // neighbours. Valido is the schema's verdict and is independent of Alerta: the row with an empty
  // totTrib is invalid yet raises no alert.
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    std::vector<std::string> Tem, NaoTem;
    bool Valido;
    std::string Alerta;  // one alert holding it, or none when empty
  } Casos[] = {
      {"emitida pelo tomador",
       [](TNFSe& N) { N.tpEmit = TtpEmit::teTomador; },
       {"<tpEmit>2</tpEmit><cLocEmi>3304557</cLocEmi>",
        "<xNome>Empresa Teste Ltda</xNome><end><endNac><cMun>3550308</cMun><CEP>01310100</CEP>"
        "</endNac><xLgr>Avenida Paulista</xLgr><nro>1000</nro><xBairro>Bela Vista</xBairro>"
        "</end><fone>1133334444</fone>"},
       {},
       true,
       ""},
      {"emitida pelo prestador",
       [](TNFSe&) {},
       {"<xNome>Empresa Teste Ltda</xNome><fone>1133334444</fone>"},
       {"Avenida Paulista"},
       true,
       ""},
      {"tomador sem nome",
       [](TNFSe& N) { N.Tomador.RazaoSocial.clear(); },
       {"</prest><serv>"},
       {"<toma>", "11222333000181"},
       true,
       ""},
      {"tomador estrangeiro",
       [](TNFSe& N) {
         // The national document and municipality code are emptied and their foreign counterparts
         // filled in, so the NIF is written in place of a CPF or CNPJ and endExt in place of
         // endNac. Country 2496 comes out as US.
         TEndereco& E = N.Tomador.Endereco;
         N.Tomador.IdentificacaoTomador.CpfCnpj.clear();
         N.Tomador.IdentificacaoTomador.Nif = "98-7654321";
         E.CodigoMunicipio.clear();
         E.CodigoPais = 2496;
         E.CEP = "10001";
         E.xMunicipio = "New York";
         E.UF = "NY";
       },
       {"<toma><NIF>98-7654321</NIF><xNome>Cliente Exemplo SA</xNome><end><endExt><cPais>US"
        "</cPais><cEndPost>10001</cEndPost><xCidade>New York</xCidade><xEstProvReg>NY"
        "</xEstProvReg></endExt><xLgr>"},
       {"<endNac><cMun>3304557"},
       true,
       ""},
      {"país fora da tabela",
       [](TNFSe& N) {
         // A country code the writer cannot translate, here 9999, is written as ZZ. The document
         // still passes the schema and no alert is raised.
         N.Tomador.Endereco.CodigoMunicipio.clear();
         N.Tomador.Endereco.CodigoPais = 9999;
         N.Tomador.Endereco.xMunicipio = "Cidade";
         N.Tomador.Endereco.UF = "XX";
       },
       {"<cPais>ZZ</cPais>"},
       {},
       true,
       ""},
      {"prestação no Brasil",
       [](TNFSe& N) { N.Servico.CodigoPais = 1058; },
       {"<locPrest><cLocPrestacao>3550308</cLocPrestacao></locPrest>"},
       {"cPaisPrestacao"},
       true,
       ""},
      {"prestação no exterior",
       [](TNFSe& N) {
         // With the municipality emptied and a foreign country set, the place of service is given
         // by country. The row before sets 1058 and keeps the municipality, and there no country
         // is written.
         N.Servico.CodigoMunicipio.clear();
         N.Servico.CodigoPais = 2496;
       },
       {"<locPrest><cPaisPrestacao>US</cPaisPrestacao></locPrest>"},
       {},
       true,
       ""},
      {"percentual de dedução antes do valor",
       [](TNFSe& N) {
         // Both kinds of deduction are filled in to show which wins: the percentage is written as
         // 10.00 and the value of 50 is left out.
         N.Servico.Valores.PercentualDeducao = 10;
         N.Servico.Valores.ValorDeducoes = 50;
       },
       {"<vDedRed><pDR>10.00</pDR></vDedRed>"},
       {"<vDR>"},
       true,
       ""},
      {"valor de dedução",
       [](TNFSe& N) { N.Servico.Valores.ValorDeducoes = 50; },
       {"<vDedRed><vDR>50.00</vDR></vDedRed>"},
       {},
       true,
       ""},
      {"1001 documentos de dedução",
       [](TNFSe& N) {
         // One document more than the limit of 1000. The list is not cut: number 1001 is still
         // written, the alert reports the excess, and the schema refuses the result.
         for (int I = 0; I < 1001; ++I) {
           TDocDeducaoCollectionItem& D = N.Servico.Valores.DocDeducao.AdicionaItem();
           D.nDoc = std::to_string(I + 1);
           D.tpDedRed = TDocDeducaoTipo::ddr1;
           D.dtEmiDoc = EncodeDate(2024, 4, 1);
           D.vDedutivelRedutivel = 10;
           D.vDeducaoReducao = 10;
         }
       },
       {"<documentos><docDedRed><nDoc>1</nDoc><tpDedRed>1</tpDedRed><dtEmiDoc>2024-04-01"
        "</dtEmiDoc><vDedutivelRedutivel>10.00</vDedutivelRedutivel><vDeducaoReducao>10.00"
        "</vDeducaoReducao></docDedRed>",
        "<nDoc>1001</nDoc>"},
       {},
       false,
       Muitos},
      {"total de tributos do Simples sem percentual",
       [](TNFSe& N) {
         // An indicator of 1 with no percentage leaves totTrib empty, which the schema refuses.
         // The next row keeps the default totals, and the indicator is then written as 0.
         N.Servico.Valores.totTrib = TtotTrib();
         N.Servico.Valores.totTrib.indTotTrib = 1;
       },
       {"<totTrib/>"},
       {},
       false,
       ""},
      {"total de tributos pelo indicador",
       [](TNFSe& N) { N.Servico.Valores.totTrib = TtotTrib(); },
       {"<totTrib><indTotTrib>0</indTotTrib></totTrib>"},
       {},
       true,
       ""},
      {"regime sem código nacional",
       [](TNFSe& N) {
         // This regime has no code to write, so the element goes out empty, an alert is raised and
         // validation fails.
         N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retLucroReal;
       },
       {"<regEspTrib/>"},
       {},
       false,
       "Nenhum valor informado"},
      {"emissão no Amazonas",
       [](TNFSe& N) { N.Prestador.Endereco.UF = "AM"; },
       {"<dhEmi>2024-05-02T10:11:12-04:00</dhEmi>"},
       {},
       true,
       ""},
      {"discriminação com caracteres especiais",
       [](TNFSe& N) { N.Servico.Discriminacao = "Serviço & peças <x>"; },
       {"<xDescServ>Serviço &amp; peças &lt;x&gt;</xDescServ>"},
       {"&amp;amp;"},
       true,
       ""},
      {"número sem zeros",
       [](TNFSe&) {},
       {"<nDPS>42</nDPS>"},
       {},
       true,
       ""},
      {"série com letras, fora do padrão do identificador",
       [](TNFSe& N) { N.IdentificacaoRps.Serie = "A1"; },
       {"<serie>0</serie>"},
       {},
       false,
       "Série do DPS"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    std::string Alertas;
    const std::string Xml = Escreve(Caso.Ajusta, &Alertas);
    for (const std::string& T : Caso.Tem) EXPECT_NE(Xml.find(T), std::string::npos) << T;
    for (const std::string& T : Caso.NaoTem) EXPECT_EQ(Xml.find(T), std::string::npos) << T;
    // Only the presence of schema errors is compared, so the wording of the schema library's
    // messages does not matter.
    EXPECT_EQ(Valida(Xml, "DPS_v1.00.xsd").empty(), Caso.Valido);
    if (Caso.Alerta.empty()) {
      EXPECT_EQ(Alertas, "");
    } else {
      EXPECT_NE(Alertas.find(Caso.Alerta), std::string::npos) << Alertas;
      // Each alert ends in a line break, so a first break that is also the last character means
      // exactly one alert. On empty text both sides would be npos and this check would pass, but
      // the one before it would already have failed.
      EXPECT_EQ(Alertas.find('\n'), Alertas.size() - 1) << "one alert: " << Alertas;
    }
  }
}

}  // namespace
