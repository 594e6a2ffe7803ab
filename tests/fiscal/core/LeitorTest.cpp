/*
 * Tests TLeitor, which reads XML as text by searching for tags. A document goes into Arquivo and
 * ExtraiGrupo narrows it level by level, or AtribuiGrupo sets a fragment directly; LeCampo and
 * LeAtributo then read from the current group only. The order of calls therefore matters: each
 * extraction changes what the following reads see. The field type passed to LeCampo decides how
 * the text is converted and what happens to content that doesn't fit.
 */
#include "fiscal/core/Leitor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "fiscal/core/DFeException.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"

namespace {

// Built to hold the awkward cases: three det groups for the occurrence argument, xNome in both
// emit and dest, an empty CNPJ followed by a CPF, decimals with point and with comma, and
// attributes in single as well as double quotes.
const char* const Nota =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
    "<infNFe versao=\"4.00\" Id=\"NFe35240512345678000195550010000000011000000013\">"
    "<ide><cUF>35</cUF><natOp>Venda de "
    "mercadoria</natOp><dhEmi>2024-05-31T14:05:09-03:00</dhEmi></ide>"
    "<emit><CNPJ>12345678000195</CNPJ><xNome>A &amp; B Comércio</xNome></emit>"
    "<dest><CNPJ></CNPJ><CPF>12345678909</CPF><xNome>Cliente</xNome></dest>"
    "<det nItem=\"1\"><prod><cProd>A1</cProd><vProd>10.00</vProd></prod></det>"
    "<det nItem=\"2\"><prod><cProd>B2</cProd><vProd>1.234,56</vProd></prod></det>"
    "<det nItem=\"3\"><prod><cProd>C3</cProd><vProd moeda=\"BRL\">7.5</vProd></prod></det>"
    "</infNFe></NFe>"
    "<protNFe versao='4.00'><infProt Id='ID135240000000001'><cStat>100</cStat></infProt></protNFe>"
    "</nfeProc>\r\n";

TLeitor LeitorDaNota() {
  TLeitor L;
  L.Arquivo = Nota;
  return L;
}

}  // namespace

TEST(Leitor, GruposPorNivelEOcorrencia) {
  TLeitor L = LeitorDaNota();
  EXPECT_EQ(L.ExtraiGrupo(1, "infNFe").substr(0, 30), "<infNFe versao=\"4.00\" Id=\"NFe3");
  // Level 2 searches inside the group found at level 1, and the last argument picks the
  // occurrence, counted from 1. Level 3 then sees only this det, so prod gives B2 and not the A1
  // that comes first in the document.
  EXPECT_EQ(L.ExtraiGrupo(2, "det", "", 2),
            "<det nItem=\"2\"><prod><cProd>B2</cProd><vProd>1.234,56</vProd></prod></det>");
  EXPECT_EQ(L.ExtraiGrupo(3, "prod"), "<prod><cProd>B2</cProd><vProd>1.234,56</vProd></prod>");
  EXPECT_EQ(L.LeCampo(ctTexto, "cProd").Texto(), "B2");
  // There are only three det groups. A miss returns an empty text and empties the current group
  // too, so fields read after it don't come from the previous one.
  EXPECT_EQ(L.ExtraiGrupo(2, "det", "", 4), "");
  EXPECT_EQ(L.Grupo(), "");
  // A group not found keeps the level it would have taken.
  EXPECT_EQ(L.ExtraiGrupo(3, "prod"), "<prod><cProd>B2</cProd><vProd>1.234,56</vProd></prod>");
  EXPECT_EQ(L.ExtraiGrupo(1, "ausente"), "");
  // Level 1 always searches the whole document.
  EXPECT_EQ(L.ExtraiGrupo(1, "cStat"), "<cStat>100</cStat>");
  // An end tag equal to the group's own name gives the same result as leaving it out.
  EXPECT_EQ(L.ExtraiGrupo(1, "ide", "ide"), L.ExtraiGrupo(1, "ide"));
}

TEST(Leitor, CamposDeTexto) {
  TLeitor L = LeitorDaNota();
  L.ExtraiGrupo(1, "emit");
  EXPECT_EQ(L.LeCampo(ctTexto, "xNome").Texto(), "A & B Comércio");
  EXPECT_EQ(L.LeCampo(ctTexto, " XNOME ").Texto(), "A & B Comércio");  // letter case aside
  // This type returns the raw text, with the entity left undecoded.
  EXPECT_EQ(L.LeCampo(ctDigitos, "xNome").Texto(), "A &amp; B Comércio");
  EXPECT_EQ(L.LeCampo(ctTexto, "xFant").Texto(), "");
  EXPECT_EQ(L.LeCnpjCpf(), "12345678000195");
  L.ExtraiGrupo(1, "dest");
  // The CNPJ of dest is present but empty, so the CPF is used.
  EXPECT_EQ(L.LeCnpjCpf(), "12345678909");

  L.ExtraiGrupo(1, "infNFe");
  EXPECT_EQ(L.LeCampo(ctTexto, "xNome").Texto(), "A & B Comércio");  // the first one
  // The third argument is a tag where the search stops. CPF stands in dest, after emit, and isn't
  // found; natOp comes before emit and is. A limit that doesn't occur in the group has no effect.
  EXPECT_EQ(L.LeCampo(ctTexto, "CPF", "emit").Texto(), "");          // after the limit
  EXPECT_EQ(L.LeCampo(ctTexto, "natOp", "emit").Texto(), "Venda de mercadoria");
  EXPECT_EQ(L.LeCampo(ctTexto, "natOp", "semLimite").Texto(), "Venda de mercadoria");
}

TEST(Leitor, Numeros) {
  TLeitor L;
  L.AtribuiGrupo(
      "<g><cStat>-1</cStat><nItem>00042</nItem><vazio></vazio><grande>99999999999</grande>"
      "<v1>1.234,56</v1><v2>12,5</v2><v3>0.001</v3><v4>12345</v4><v5>5</v5><v6>x</v6>"
      "<vAttr moeda=\"BRL\">7.5</vAttr></g>");
  // Integers are read without their sign, so -1 gives 1.
  EXPECT_EQ(L.LeCampo(ctInteiro, "cStat").Inteiro(), 1);
  EXPECT_EQ(L.LeCampo(ctInteiro, "nItem").Inteiro(), 42);
  EXPECT_EQ(L.LeCampo(ctInteiro, "vazio").Inteiro(), 0);
  // 99999999999 exceeds the 2147483647 of a 32 bit integer and yields 0 instead of a truncated
  // value; ctInteiro64 reads it whole.
  EXPECT_EQ(L.LeCampo(ctInteiro, "grande").Inteiro(), 0);
  EXPECT_EQ(L.LeCampo(ctInteiro64, "grande").Inteiro(), 99999999999);
  // When point and comma both occur, the point separates thousands and the comma decimals; a point
  // alone, as in 0.001, is the decimal mark.
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal2, "v1").Real(), 1234.56);
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal2, "v2").Real(), 12.5);
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal4, "v3").Real(), 0.001);
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal2, "v6").Real(), 0);
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal2, "ausente").Real(), 0);
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal2, "vAttr").Real(), 7.5);

  // The digits now carry implied decimals, as many as the type names: 12345 is 123.45 with two and
  // 12.345 with three, and a lone 5 is 0.05.
  L.FloatIsIntString = true;
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal2, "v4").Real(), 123.45);
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal2, "v5").Real(), 0.05);
  EXPECT_DOUBLE_EQ(L.LeCampo(ctDecimal3, "v4").Real(), 12.345);
}

TEST(Leitor, DatasEHoras) {
  // A TDateTime counts days, with the time as a fraction, so Momento - Dia leaves the time alone.
  // Seconds that can't be read count as 0, hence the row with 9 seconds less, and an empty field
  // gives 0. A date and time also reads in day/month/year order, even with nothing between the two
  // parts.
  const TDateTime Momento = EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 9, 0);
  const TDateTime Dia = EncodeDate(2024, 5, 31);
  const struct {
    TTipoCampoXml Tipo;
    const char* Texto;
    TDateTime Esperado;
  } Casos[] = {
      {ctDataHora, "2024-05-31T14:05:09-03:00", Momento},
      {ctDataHora, "2024-05-31T14:05:xx", Momento - EncodeTime(0, 0, 9, 0)},
      {ctDataHora, "31/05/2024T14:05:09", Momento},
      {ctDataHora, "31/05/2024 14:05:09", Momento},
      {ctDataHora, "31/05/202414:05:09", Momento},
      {ctData, "2024-05-31", Dia},
      {ctHora, "14:05:09", Momento - Dia},
      {ctDataCompacta, "20240531", Dia},
      {ctHoraCompacta, "140509", Momento - Dia},
      {ctDataBr, "31/05/2024", Dia},
      {ctDataHoraCompacta, "20240531140509", Momento},
      {ctDataBrCompacta, "31052024", Dia},
      {ctDataHora, "", 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    TLeitor L;
    L.AtribuiGrupo(std::string("<g><d>") + C.Texto + "</d></g>");
    // The tolerance of 1e-9 day is about 0.09 ms, enough for rounding in the fractions but far
    // below one second.
    EXPECT_NEAR(L.LeCampo(C.Tipo, "d").DataHora(), C.Esperado, 1e-9);
  }
}

TEST(Leitor, ConteudosQueNaoSeLeem) {
  TLeitor L;
  L.AtribuiGrupo("<g><d>2024-13-01</d><h>2x:00:00</h><indPag>true</indPag></g>");
  // Month 13 and an hour with a letter raise an error, unlike the unreadable seconds in the test
  // above.
  EXPECT_THROW(L.LeCampo(ctData, "d"), EConvertError);
  EXPECT_THROW(L.LeCampo(ctHora, "h"), EConvertError);
  // These types aren't converted: they raise an error naming the tag and its content, and "true"
  // is refused even for ctLogico.
  for (TTipoCampoXml Tipo : {ctLogico, ctTextoBruto, ctNumeroTexto, ctDecimal1}) {
    SCOPED_TRACE(static_cast<int>(Tipo));
    try {
      L.LeCampo(Tipo, "indPag");
      ADD_FAILURE() << "no error";
    } catch (const EVEZuDFeException& E) {
      EXPECT_STREQ(E.what(), "Tag <indPag> com conteúdo inválido. true");
    }
  }
}

TEST(Leitor, Atributos) {
  TLeitor L = LeitorDaNota();
  L.ExtraiGrupo(1, "infNFe");
  EXPECT_EQ(L.LeAtributo("Id", "infNFe"), "NFe35240512345678000195550010000000011000000013");
  EXPECT_EQ(L.LeAtributo("versao", "infNFe"), "4.00");
  EXPECT_EQ(L.LeAtributo("", "infNFe"), "");
  EXPECT_EQ(L.LeAtributo("ausente", "infNFe"), "");
  L.ExtraiGrupo(1, "protNFe");
  EXPECT_EQ(L.LeAtributo("versao", "protNFe"), "4.00");
  EXPECT_EQ(L.LeAtributo("Id", "infProt"), "ID135240000000001");

  // Searched again from the tag when the first one stands before it.
  L.AtribuiGrupo("<a Id=\"1\"><b Id=\"2\"/></a>");
  // The first Id belongs to the outer tag, so the answer has to be 2; with no tag given, the first
  // Id in the group is returned.
  EXPECT_EQ(L.LeAtributo("Id", "b"), "2");
  EXPECT_EQ(L.LeAtributo("Id", ""), "1");
  L.AtribuiGrupo("<a x=\"sem fim></a>");
  // Without a closing quote the value has no end, and the result is empty.
  EXPECT_EQ(L.LeAtributo("x", "a"), "");
  L.AtribuiGrupo("<a n=\"A &amp; B\"></a>");
  EXPECT_EQ(L.LeAtributo("n", "a"), "A & B");

  EXPECT_EQ(LocalizaAtributo("Id", "<a Id=\"1\">", 1), 4u);
  EXPECT_EQ(LocalizaAtributo("Id=", "<a Id=\"1\">", 5), 0u);
  EXPECT_EQ(LocalizaAtributo("Id", "<a Id =\"1\">", 1), 4u);
  EXPECT_EQ(L.LocalizaUltimaOcorrencia("ab", "abcabc"), 4u);
  EXPECT_EQ(L.LocalizaUltimaOcorrencia("x", "abc"), 0u);
}

TEST(Leitor, CarregaArquivo) {
  // The process id keeps test runs that share the temporary folder from overwriting each other's
  // file.
  const std::filesystem::path Arquivo =
      std::filesystem::temp_directory_path() / ("leitor-" + std::to_string(getpid()) + ".xml");
  { std::ofstream(Arquivo, std::ios::binary) << "<a>\n<b>1</b>\r\n</a>"; }
  TLeitor L;
  EXPECT_TRUE(L.CarregaArquivo(Arquivo));
  // Line ends of either kind become CR LF, and one is added after the last line.
  EXPECT_EQ(L.Arquivo, "<a>\r\n<b>1</b>\r\n</a>\r\n");
  std::filesystem::remove(Arquivo);
  EXPECT_THROW(L.CarregaArquivo(Arquivo), EInOutError);
}
