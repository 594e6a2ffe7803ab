// A supplier's NF-e read into an incoming invoice on the NF-e model alone,
// over hand-made nfeProc files that the official schema accepts: a
// normal-regime issuer with three items (one with ST and FCP-ST, one with
// IPI), a Simples Nacional issuer, a note without billing and a note with
// volumes, retained taxes and two duplicates. Values are the files' own,
// worked by hand where they are sums.
#include "regras/compras/NFeEntrada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "platform/base/DataHora.h"
#include "regras/faturamento/NotaPeloXML.h"
#include "regras/fiscal/CaminhosXML.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/NotaRecebidaTeste.h"

namespace {

std::string FixtureEntrada(const std::string& Nome) {
  return std::string(KV_PASTA_FIXTURES) + "/compras/" + Nome;
}

// The note of the fixture, read as the form reads the file, in the
// component that holds it.
class TNotaEntradaLida {
public:
  explicit TNotaEntradaLida(const std::string& Nome) {
    // EXPECT is used because the fatal ASSERT macros return from the function, which a constructor
    // does not allow. A file that fails to load is reported and the test goes on.
    EXPECT_TRUE(FComponente.Notas().CarregaArquivoNFe(FixtureEntrada(Nome)));
  }
  // The reference points into the component, so it is valid only while this object lives. A call
  // on a temporary must finish its mapping in the same full expression, while a test that keeps or
  // edits the note needs a named object.
  TNFe& NFe() { return FComponente.Notas().PegaItemNFe(0).NFe; }

private:
  TVEZuNFe FComponente;
};

// Amounts are compared as text with two places, so a failure shows the value as it would be read
// on the note.
std::string TextoEntrada(Currency V) { return V.ParaTexto(2); }

std::string DataEntrada(TDateTime D) { return FormatDateTime("yyyy-mm-dd", D); }

// Weekends are not business days here; company holidays are the client's
// (tests/Lib/core/TituloNFeEntradaTest.cpp).
TDateTime ProximoDiaDaSemanaEntrada(TDateTime D) {
  while (DayOfWeek(D) == 1 || DayOfWeek(D) == 7) D += 1;
  // Saturday 2025-04-19 moves two days to Monday 2025-04-21, and a weekday comes back unchanged.
  // DayOfWeek counts Sunday as 1 and Saturday as 7.
  return D;
}

const char* const FixturesEntrada[] = {"nfe-normal.xml", "nfe-simples.xml", "nfe-sem-cobranca.xml",
                                        "nfe-volumes.xml", "nfe-demonstracao.xml"};

}  // namespace

TEST(NFeEntrada, FixturesValemPeloEsquemaOficial) {
  for (const char* F : FixturesEntrada) {
    SCOPED_TRACE(F);
    std::string Saida;
    // The fixtures are checked by a separate program, so the expectations of the other tests rest
    // on files the schema accepts. An exit code other than 0 fails the test and prints what
    // xmllint wrote.
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmllint", "--noout", "--schema",
                               std::string(KV_ESQUEMAS_NFE) + "/procNFe_v4.00.xsd", FixtureEntrada(F)},
                              &Saida),
              0)
        << Saida;
  }
}

// 50.00 + 200.00 + 300.00 of goods; ICMS 9.00 + 36.00 + 54.00; ST over
// 280.00 at 18 % less the own 36.00 = 14.40 with FCP-ST 2 % = 5.60; IPI 10 %
// of 300.00; total 550.00 + 14.40 + 5.60 + 30.00 = 600.00.
TEST(NFeEntrada, CabecalhoDaNotaNormal) {
  TNotaEntradaLida Lida("nfe-normal.xml");
  const TNFe& N = Lida.NFe();
  const NFeEntrada::TCabecalhoEntrada C = NFeEntrada::CabecalhoEntrada(N);
  EXPECT_EQ(C.CodigoNota, 1234);
  EXPECT_EQ(C.SerieNota, "1");
  EXPECT_EQ(DataEntrada(C.DataEmissao), "2025-03-10");
  // The 44 digits of the key come in eleven groups of four separated by dots, the form the archive
  // path test also starts from.
  EXPECT_EQ(C.ChaveNFe, "3525.0399.8887.7700.0166.5500.1000.0012.3410.0008.6399");
  EXPECT_EQ(C.FormaEmissaoNFe, 1);
  EXPECT_EQ(C.FK_TipoFrete, 9);
  EXPECT_EQ(C.NomeEmitente, "Metalurgica Forte Ltda");
  EXPECT_EQ(C.DocumentoEmitente, "99.888.777/0001-66");
  // All the totals are compared as one map, so a single failure shows every amount by name instead
  // of stopping at the first difference.
  const std::map<std::string, std::string> Valores{
      {"BaseIcms", TextoEntrada(C.BaseIcms)},
      {"TotalIcms", TextoEntrada(C.TotalIcms)},
      {"BaseIcmsSubTribut", TextoEntrada(C.BaseIcmsSubTribut)},
      {"ValorIcmsSubTribut", TextoEntrada(C.ValorIcmsSubTribut)},
      {"BaseFCPST", TextoEntrada(C.BaseFCPST)},
      {"ValorFCPST", TextoEntrada(C.ValorFCPST)},
      {"TotalIpi", TextoEntrada(C.TotalIpi)},
      {"ValorPisMercadorias", TextoEntrada(C.ValorPisMercadorias)},
      {"ValorCofinsMercadorias", TextoEntrada(C.ValorCofinsMercadorias)},
      {"ValorMercadorias", TextoEntrada(C.ValorMercadorias)},
      {"ValorOutrosImpServ", TextoEntrada(C.ValorOutrosImpServ)},
      {"ValorTotal", TextoEntrada(C.ValorTotal)}};
  EXPECT_EQ(Valores, (std::map<std::string, std::string>{{"BaseIcms", "550.00"},
                                                         {"TotalIcms", "99.00"},
                                                         {"BaseIcmsSubTribut", "280.00"},
                                                         {"ValorIcmsSubTribut", "14.40"},
                                                         {"BaseFCPST", "280.00"},
                                                         {"ValorFCPST", "5.60"},
                                                         {"TotalIpi", "30.00"},
                                                         {"ValorPisMercadorias", "5.78"},
                                                         {"ValorCofinsMercadorias", "26.60"},
                                                         {"ValorMercadorias", "550.00"},
                                                         {"ValorOutrosImpServ", "0.00"},
                                                         {"ValorTotal", "600.00"}}));
  // A note without volumes leaves the optional empty, which a caller can tell apart from a volume
  // with zero quantities.
  EXPECT_FALSE(C.Volume.has_value());
  const NFeEntrada::TDocumentosEmitente D = NFeEntrada::DocumentosEmitente(N);
  // Just one of the two documents is filled, according to whether the issuer is a company or a
  // person. The other stays an empty text.
  EXPECT_EQ(D.Cnpj, "99.888.777/0001-66");
  EXPECT_EQ(D.Cpf, "");
  // The recipient is compared by document in its punctuated form. The first CNPJ is the one in the
  // note, so there is no difference, and the second belongs to someone else.
  EXPECT_FALSE(NFeEntrada::DestinatarioDiferente(N, "11.222.333/0001-81", ""));
  EXPECT_TRUE(NFeEntrada::DestinatarioDiferente(N, "22.222.222/0001-22", ""));
}

// Volumes cut to 60 characters, the retained PIS 6.50, COFINS 30.00 and
// CSLL 10.00 summed to 46.50, IR 15.00 and INSS 110.00; modFrete 1 is type 2.
TEST(NFeEntrada, VolumesERetencoes) {
  TNotaEntradaLida Lida("nfe-volumes.xml");
  // The reference is not const because the test changes the parsed note further down and maps it
  // again, which reaches cases the file does not hold.
  TNFe& N = Lida.NFe();
  NFeEntrada::TCabecalhoEntrada C = NFeEntrada::CabecalhoEntrada(N);
  EXPECT_EQ(C.FK_TipoFrete, 2);
  // The three retained contributions share one header field, while income tax and INSS keep their
  // own.
  EXPECT_EQ(TextoEntrada(C.ValorOutrosImpServ), "46.50");
  EXPECT_EQ(TextoEntrada(C.ValorIr), "15.00");
  EXPECT_EQ(TextoEntrada(C.ValorInss), "110.00");
  ASSERT_TRUE(C.Volume.has_value());
  EXPECT_EQ(C.Volume->TotalVolumes, 3);
  EXPECT_EQ(C.Volume->EspecieVolume, "CAIXAS DE PAPELAO ONDULADO REFORCADO PARA PECAS INDUSTRIAIS");
  EXPECT_EQ(C.Volume->MarcaVolume, "PSI");
  EXPECT_EQ(C.Volume->NumeroVolume, "1-3");
  EXPECT_EQ(C.Volume->TotalPesoLiquido.ParaTexto(3), "42.500");
  EXPECT_EQ(C.Volume->TotalPesoBruto.ParaTexto(3), "45.750");
  // The cut counts characters, not bytes. In UTF-8 the Ç takes two bytes, so 59 letters and the Ç
  // are 60 characters in 61 bytes. A cut at 60 bytes would leave half a letter, and only the B may
  // go.
  N.transp.vol.PegaItem(0).esp = std::string(59, 'A') + "ÇB";
  N.transp.vol.PegaItem(0).marca = std::string(61, 'M');
  C = NFeEntrada::CabecalhoEntrada(N);
  EXPECT_EQ(C.Volume->EspecieVolume, std::string(59, 'A') + "Ç");
  EXPECT_EQ(C.Volume->MarcaVolume, std::string(60, 'M'));
  // The emission form is stored as the note's numeric code, so the enumerators have to map to 2
  // and 7 whatever their position in the enumeration.
  N.ide.tpEmis = teContingencia;
  EXPECT_EQ(NFeEntrada::CabecalhoEntrada(N).FormaEmissaoNFe, 2);
  N.ide.tpEmis = teSVCRS;
  EXPECT_EQ(NFeEntrada::CabecalhoEntrada(N).FormaEmissaoNFe, 7);
}

TEST(NFeEntrada, TabelasDasSituacoes) {
  using namespace NFeEntrada;
  // With regime 1 the situation comes from the CSOSN: 500 gives 60, 900 gives 90, and 101 and 102
  // give 41. With regimes 2 and 3 the CST is taken as it is, even when a CSOSN is also present, as
  // in the row with 60 and 500.
  const struct {
    const char *Crt, *Cst, *Csosn, *Icms;
  } Icms[] = {
      {"1", "", "500", "60"}, {"1", "", "900", "90"}, {"1", "", "102", "41"}, {"1", "", "101", "41"},
      {"3", "10", "", "10"},  {"3", "60", "500", "60"}, {"2", "20", "", "20"},
  };
  for (const auto& C : Icms) EXPECT_EQ(SituacaoIcmsEntrada(C.Crt, C.Cst, C.Csosn), C.Icms) << C.Crt << C.Cst << C.Csosn;
  // A Simples issuer gives "3" whatever the CST. For a normal issuer the outgoing codes become
  // incoming ones 50 lower, so 50 gives 00, 53 gives 03 and 99 gives 49. A code that is already
  // incoming stays, and an empty one stays empty.
  const struct {
    const char *Crt, *Cst, *Ipi;
  } Ipi[] = {{"1", "50", "3"}, {"1", "", "3"}, {"3", "50", "00"}, {"3", "53", "03"},
             {"3", "99", "49"}, {"3", "00", "00"}, {"3", "", ""}};
  for (const auto& C : Ipi) EXPECT_EQ(SituacaoIpiEntrada(C.Crt, C.Cst), C.Ipi) << C.Crt << C.Cst;
  // The default has two digits, unlike the single "3" of a Simples issuer, so the two texts are
  // not equal when compared.
  EXPECT_STREQ(RegrasNotaPeloXML::SituacaoIpiPadrao, "03");
  // The outgoing situations 01 to 04 share one incoming code, and a code with no row of its own,
  // such as 50, falls to 99. The loop also checks that regime 1 gives 99 for each of these codes.
  const struct {
    const char *Cst, *Entrada;
  } PisCofins[] = {{"01", "70"}, {"02", "70"}, {"03", "70"}, {"04", "70"}, {"05", "75"}, {"06", "73"},
                   {"07", "71"}, {"08", "74"}, {"09", "72"}, {"49", "98"}, {"99", "99"}, {"50", "99"}};
  for (const auto& C : PisCofins) {
    EXPECT_EQ(SituacaoPisCofinsEntrada("3", C.Cst), C.Entrada) << C.Cst;
    EXPECT_EQ(SituacaoPisCofinsEntrada("1", C.Cst), "99") << C.Cst;
  }
  // An empty or blank framework takes the general 999. Otherwise the text is read as a number, so
  // "001" gives 1.
  for (const auto& [CEnq, Numero] : std::vector<std::pair<std::string, int>>{{"999", 999}, {"", 999}, {" ", 999},
                                                                             {"301", 301}, {"001", 1}})
    EXPECT_EQ(EnquadramentoIpiEntrada(CEnq), Numero) << CEnq;
  // Codes 0 to 2 move up by one, while 3, 4 and 9 all end in type 9. The mapping cannot be undone
  // for that type.
  for (const auto& [Mod, Tipo] :
       std::vector<std::pair<std::string, int>>{{"0", 1}, {"1", 2}, {"2", 3}, {"3", 9}, {"4", 9}, {"9", 9}})
    EXPECT_EQ(RegrasNotaPeloXML::TipoFretePeloModFrete(Mod), Tipo) << Mod;
  EXPECT_EQ(CabecalhoEntrada(TNotaEntradaLida("nfe-simples.xml").NFe()).FK_TipoFrete, 9);  // modFrete 4
}

// The new product's situation: a Simples issuer's 4 to 6 are 9 here where the
// outgoing invoice's rule gives 2, and a normal issuer's key goes through the
// table, not as shown.
TEST(NFeEntrada, SituacaoEOrigemDoProdutoNovo) {
  using namespace NFeEntrada;
  // Each row holds the regime, the item's situation key and the key expected on the product. The
  // same item key can lead to different results: 8 gives 6 for a Simples issuer and stays 8 for a
  // normal one.
  const struct {
    bool Simples;
    int Item, Produto;
  } Casos[] = {{true, 4, 9},  {true, 5, 9},  {true, 6, 9},  {true, 9, 9},  {true, 7, 5}, {true, 8, 6},
               {true, 1, 1},  {true, 3, 1},  {false, 2, 9}, {false, 4, 9}, {false, 9, 9}, {false, 10, 9},
               {false, 5, 5}, {false, 8, 8}, {false, 11, 11}, {false, 1, 1}, {false, 3, 1}, {false, 12, 1}};
  for (const auto& C : Casos)
    EXPECT_EQ(ChaveSituacaoIcmsProdutoEntrada(C.Simples, C.Item), C.Produto) << C.Simples << " " << C.Item;
  EXPECT_EQ(RegrasNotaPeloXML::ChaveSituacaoIcmsProdutoXML(true, 0, 5), 2);
  // Origins 2 and 3 both give 3, and 7 and 8 both give 8. The others listed stay as they are.
  for (const auto& [Item, Produto] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 3}, {3, 3}, {7, 8}, {8, 8}})
    EXPECT_EQ(ChaveOrigemProdutoEntrada(Item), Produto) << Item;
}

// Item 2 of the normal note: 200.00 + ST 14.40 = 214.40 over 10 units is
// 21.44; item 3: 300.00 + IPI 30.00 over 30 kg is 11.00; a quantity of 0
// costs 0.
TEST(NFeEntrada, CustoDoProdutoNovo) {
  // The mapped items do not depend on the note, which is gone at the end of this statement, so the
  // test can change them freely.
  std::vector<NFeEntrada::TItemEntrada> Itens = NFeEntrada::ItensEntrada(TNotaEntradaLida("nfe-normal.xml").NFe());
  // A fatal check, because the lines below index the vector and would read past its end if an item
  // were missing.
  ASSERT_EQ(Itens.size(), 3u);
  EXPECT_EQ(NFeEntrada::CustoUnitarioProdutoEntrada(Itens[1]).ParaTexto(), "21.440000");
  EXPECT_EQ(NFeEntrada::CustoUnitarioProdutoEntrada(Itens[2]).ParaTexto(), "11.000000");
  // 300.00 + IPI 30.00 over 7 kg: 47.142857142..., 47.142857 at six places.
  Itens[2].QuantidadeItem = Currency::DeTexto("7");
  EXPECT_EQ(NFeEntrada::CustoUnitarioProdutoEntrada(Itens[2]).ParaTexto(), "47.142857");
  // A default Currency is zero. The cost has to come out as zero instead of dividing by the
  // quantity.
  Itens[2].QuantidadeItem = Currency();
  EXPECT_EQ(NFeEntrada::CustoUnitarioProdutoEntrada(Itens[2]).ParaTexto(), "0.000000");
}

TEST(NFeEntrada, ItensDaNotaNormal) {
  const std::vector<NFeEntrada::TItemEntrada> Itens = NFeEntrada::ItensEntrada(TNotaEntradaLida("nfe-normal.xml").NFe());
  ASSERT_EQ(Itens.size(), 3u);
  const NFeEntrada::TItemEntrada &A = Itens[0], &B = Itens[1], &C = Itens[2];
  EXPECT_EQ(A.CodItem, 1);
  EXPECT_EQ(A.DescricaoProduto, "PARAFUSO SEXTAVADO M10");
  EXPECT_EQ(A.CodigoBarra, "");  // "SEM GTIN"
  EXPECT_EQ(A.CodigoProdutoXML, "PAR-10");
  EXPECT_EQ(A.CodigoPedido, 12);
  EXPECT_EQ(A.CodigoItemPedido, 3);
  // The eight digits of the classification come punctuated as four, two and two.
  EXPECT_EQ(A.ClassificacaoIpi, "7318.15.00");
  EXPECT_EQ(A.CodigoFCI, "B01F70AF-10BF-4B1F-848C-65FF57F616FE");
  EXPECT_EQ(A.UnidadeComercial, "CX");
  EXPECT_TRUE(A.IncorporaNoTotal);
  EXPECT_EQ(A.QuantidadeItem.ParaTexto(4), "100.0000");
  // The unit price is the decimal 5 with one place, that is 0.5: goods of 50.00 over 100 units. It
  // is compared as a decimal, so no rounding to money places hides a difference.
  EXPECT_EQ(A.ValorUnitario, TDecimal(5, 1));
  EXPECT_EQ(A.SituacaoIcms, "00");
  EXPECT_EQ(A.SituacaoIpi, "49");  // CST 99
  EXPECT_EQ(A.SituacaoPis, "70");
  EXPECT_EQ(TextoEntrada(A.ValorPis), "0.83");
  EXPECT_EQ(TextoEntrada(A.ValorCofins), "3.80");

  EXPECT_EQ(B.CodigoBarra, "7891234567895");
  // The seven digits come punctuated as two, three and two.
  EXPECT_EQ(B.Cest, "24.002.00");
  EXPECT_EQ(B.SituacaoIcms, "10");
  EXPECT_EQ(B.SituacaoIpi, "03");  // CST 53
  EXPECT_EQ(B.SituacaoPis, "73");  // CST 06
  EXPECT_EQ(B.SituacaoCofins, "73");
  // The nine values follow one calculation. The base of 200.00 raised by 40 % is 280.00, 18 % of
  // that is 50.40, and less the own 36.00 it leaves 14.40. The FCP-ST is 2 % of the same 280.00,
  // or 5.60.
  const std::vector<std::string> St{TextoEntrada(B.BaseIcms), TextoEntrada(B.ValorIcms),
                                    TextoEntrada(B.IvaSubstTrib), TextoEntrada(B.BaseIcmsSubstTrib),
                                    TextoEntrada(B.AliquotaIcmsSubstTrib), TextoEntrada(B.ValorIcmsSubstTrib),
                                    TextoEntrada(B.BaseFCPST), TextoEntrada(B.PercFCPST), TextoEntrada(B.ValorFCPST)};
  EXPECT_EQ(St, (std::vector<std::string>{"200.00", "36.00", "40.00", "280.00", "18.00", "14.40", "280.00", "2.00",
                                          "5.60"}));

  EXPECT_EQ(C.CodigoBarra, "");  // empty
  // An item that names no order leaves the optional empty, not zero, and the order search later
  // depends on that to skip it.
  EXPECT_FALSE(C.CodigoPedido.has_value());
  EXPECT_EQ(C.OrigemMercadoria, "2");
  EXPECT_EQ(C.SituacaoIpi, "00");  // CST 50
  EXPECT_EQ(C.EnquadramentoIpi, 999);
  EXPECT_EQ(TextoEntrada(C.BaseIpi) + " " + TextoEntrada(C.AliquotaIpi) + " " + TextoEntrada(C.ValorIpi),
            "300.00 10.00 30.00");
  // The taxable unit differs from the commercial one. The 30 kg sold are taxed as 3 units at
  // 100.00, and both give the item's 300.00.
  EXPECT_EQ(C.UnidadeTributavel, "UN");
  EXPECT_EQ(C.QuantidadeTributavel.ParaTexto(4), "3.0000");
  EXPECT_EQ(C.ValorUnitarioTributavel, TDecimal(100, 0));
  // The lot of its rastro group; the others have none.
  EXPECT_TRUE(A.Lotes.empty());
  // The size is checked fatally before the lot is read. Its quantity of 30.000 covers the whole
  // item.
  ASSERT_EQ(C.Lotes.size(), 1u);
  EXPECT_EQ(C.Lotes[0].Numero, "L-77");
  EXPECT_EQ(C.Lotes[0].Quantidade.ParaTexto(3), "30.000");
  EXPECT_EQ(DataEntrada(C.Lotes[0].Fabricacao) + " " + DataEntrada(C.Lotes[0].Validade),
            "2025-01-10 2027-01-10");
}

// A normal-regime item without an IPI group reads no IPI situation (the
// form then takes "03", not taxed), nor an IPI framework (999).
TEST(NFeEntrada, ItemSemGrupoIpi) {
  const std::vector<NFeEntrada::TItemEntrada> Itens =
      NFeEntrada::ItensEntrada(TNotaEntradaLida("nfe-sem-cobranca.xml").NFe());
  // The fixture has a single item, and the checks below read it by index.
  ASSERT_EQ(Itens.size(), 1u);
  EXPECT_EQ(Itens[0].SituacaoIpi, "");
  EXPECT_EQ(Itens[0].EnquadramentoIpi, 999);
  EXPECT_EQ(Itens[0].SituacaoIcms, "00");
}

TEST(NFeEntrada, ItensDoEmitenteSimples) {
  const std::vector<NFeEntrada::TItemEntrada> Itens =
      NFeEntrada::ItensEntrada(TNotaEntradaLida("nfe-simples.xml").NFe());
  ASSERT_EQ(Itens.size(), 3u);
  // Each item becomes one line of text, with the bar code in brackets so that an empty one is
  // still visible in a failure.
  std::vector<std::string> Lidos;
  for (const auto& I : Itens)
    Lidos.push_back(I.SituacaoIcms + " " + I.SituacaoIpi + " " + I.SituacaoPis + " " + I.SituacaoCofins + " [" +
                    I.CodigoBarra + "]");
  // CSOSN 500, 900 and 102; bar codes 78912345, all zeros and "SEM GTIN".
  EXPECT_EQ(Lidos, (std::vector<std::string>{"60 3 99 99 [78912345]", "90 3 99 99 []", "41 3 99 99 []"}));
}

// Bar code first; then the supplier's code as the product's own unless the
// store sends it elsewhere ("C"); then the supplier's reference.
TEST(NFeEntrada, ProdutoDoItem) {
  using namespace NFeEntrada;
  // Each table gives its own Grade values, so the Grade found tells which search answered. PAR-10
  // is in both the code and the reference tables to show which of them is asked first.
  const std::map<std::string, TProdutoAchado> PorBarra{{"7891234567895", {.Grade = 1, .CodigoProduto = "T18"}}};
  const std::map<std::string, TProdutoAchado> PorCodigo{{"PAR-10", {.Grade = 2, .CodigoProduto = "PAR-10"}}};
  const std::map<std::string, TProdutoAchado> PorReferencia{{"PAR-10", {.Grade = 3, .CodigoProduto = "P10"}},
                                                           {"CHAPA-3", {.Grade = 4, .CodigoProduto = "CH3"}}};
  // Every search called is logged here in order. The test can then check which searches were
  // skipped as well as which one found the product.
  std::vector<std::string> Buscas;
  const auto Busca = [&Buscas](const char* Nome, const std::map<std::string, TProdutoAchado>& Tabela) {
    // The function keeps the log and its table by reference, so both must stay alive as long as B
    // is used. A code missing from the table gives an empty optional, which sends the search on to
    // the next step.
    return [&Buscas, Nome, &Tabela](const std::string& Codigo) -> std::optional<TProdutoAchado> {
      Buscas.push_back(std::string(Nome) + ":" + Codigo);
      const auto I = Tabela.find(Codigo);
      return I == Tabela.end() ? std::nullopt : std::optional(I->second);
    };
  };
  const TBuscasProduto B{.PeloCodigoBarra = Busca("barra", PorBarra),
                         .PeloCodigoProduto = Busca("codigo", PorCodigo),
                         .PelaReferenciaFornecedor = Busca("referencia", PorReferencia)};
  const std::vector<TItemEntrada> Itens = ItensEntrada(TNotaEntradaLida("nfe-normal.xml").NFe());
  // Item 0 has no bar code, so that search is not called at all. With "C" the search by own code
  // is skipped too, and the same PAR-10 then gives Grade 3 instead of 2. Item 1 stops at the bar
  // code, and item 2 is missed by code and found by reference.
  const struct {
    size_t Item;
    const char* Destino;
    int Grade;
    std::vector<std::string> Buscas;
  } Casos[] = {
      {0, "", 2, {"codigo:PAR-10"}},
      {0, "C", 3, {"referencia:PAR-10"}},
      {1, "", 1, {"barra:7891234567895"}},
      {2, "", 4, {"codigo:CHAPA-3", "referencia:CHAPA-3"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Item) + C.Destino);
    // Emptied for each case, since the log is shared and the comparison is with the exact list of
    // calls.
    Buscas.clear();
    const std::optional<TProdutoAchado> P = ProdutoDoItem(Itens[C.Item], C.Destino, B);
    ASSERT_TRUE(P.has_value());
    EXPECT_EQ(P->Grade, C.Grade);
    EXPECT_EQ(Buscas, C.Buscas);
  }
  // A copy of item 2 with a bar code no table holds. Its code TINTA-18 is in no table either, so
  // all three searches run in order and the result is empty.
  TItemEntrada Desconhecido = Itens[1];
  Desconhecido.CodigoBarra = "7890000000000";
  Buscas.clear();
  EXPECT_FALSE(ProdutoDoItem(Desconhecido, "", B).has_value());
  EXPECT_EQ(Buscas, (std::vector<std::string>{"barra:7890000000000", "codigo:TINTA-18", "referencia:TINTA-18"}));
}

// Order 12 (situation 2) with items 1 and 3; order 13 cancelled (5).
TEST(NFeEntrada, PedidoDoItem) {
  using namespace NFeEntrada;
  const auto Busca = [](int Pedido, int Item) -> std::optional<TItemPedidoAchado> {
    // The keys are derived from the item number, so the expected values show which item was asked
    // for: item 3 gives 1003 and Grade 53.
    if (Pedido == 12 && (Item == 1 || Item == 3))
      return TItemPedidoAchado{.PkPedido = 100, .PkItem = 1000 + Item, .Grade = 50 + Item, .Situacao = 2};
    // Order 13 is found for whatever item is asked, so a refusal can come only from its situation,
    // not from a failed search.
    if (Pedido == 13) return TItemPedidoAchado{.PkPedido = 101, .PkItem = 1100 + Item, .Grade = 60, .Situacao = 5};
    return std::nullopt;
  };
  const std::vector<TItemEntrada> Itens = ItensEntrada(TNotaEntradaLida("nfe-normal.xml").NFe());
  // The first item names order 12, item 3. The quantity delivered is the item's own commercial
  // quantity, since the order search returns none.
  const std::optional<TEntregaEntrada> E = EntregaDoItem(Itens[0], Busca);
  ASSERT_TRUE(E.has_value());
  EXPECT_EQ(E->PkPedido, 100);
  EXPECT_EQ(E->PkItemPedido, 1003);
  EXPECT_EQ(E->Grade, 53);
  EXPECT_EQ(E->QuantidadeEntregue.ParaTexto(4), "100.0000");  // qCom
  EXPECT_FALSE(EntregaDoItem(Itens[2], Busca).has_value());  // no xPed
  TItemEntrada Cancelado = Itens[0];
  // Only the order number changes, so the search succeeds and the cancelled situation alone leaves
  // the item without a delivery.
  Cancelado.CodigoPedido = 13;
  EXPECT_FALSE(EntregaDoItem(Cancelado, Busca).has_value());
  // The same order on two items once in the keys.
  std::vector<int> Pedidos;
  // One entry is added for each item matched, so the list may repeat an order. The first two items
  // give 100 twice and the third adds nothing, and the keys text is what removes the repetition.
  for (const auto& I : Itens)
    if (const auto P = EntregaDoItem(I, Busca)) Pedidos.push_back(P->PkPedido);
  EXPECT_EQ(Pedidos, (std::vector<int>{100, 100}));
  EXPECT_EQ(ChavesPedidos(Pedidos), "100;");
  // Zero is dropped and the first occurrence sets the order. Keys 12 and 120 both remain, so
  // repetition is judged by the whole number, not by finding one text inside another.
  EXPECT_EQ(ChavesPedidos({7, 0, 12, 7, 120, 12}), "7;12;120;");
  EXPECT_EQ(ChavesPedidos({}), "");
  // xPed above 2147483647 is ignored.
  const std::vector<TItemEntrada> Volumes = ItensEntrada(TNotaEntradaLida("nfe-volumes.xml").NFe());
  EXPECT_FALSE(Volumes[0].CodigoPedido.has_value());
  // The limit is on the value, not on the length: 0002147483647 has thirteen digits and is
  // accepted, while 2147483648 is refused. Letters, a sign, an empty text and a number too large
  // for 64 bits all give no order instead of a partial or wrapped number.
  const struct {
    const char* XPed;
    std::optional<int> Numero;
  } Numeros[] = {{"12", 12},           {"2147483647", 2147483647}, {"2147483648", std::nullopt},
                 {"0002147483647", 2147483647}, {"99999999999999999999", std::nullopt}, {"", std::nullopt},
                 {"12A", std::nullopt}, {"-1", std::nullopt}};
  for (const auto& C : Numeros) EXPECT_EQ(NumeroPedidoXML(C.XPed), C.Numero) << C.XPed;
}

TEST(NFeEntrada, ListaFCI) {
  // Each entry is the product and its FCI joined by a bar and closed by a semicolon. Products 11
  // and 12 are left out because their codes are empty or blank.
  EXPECT_EQ(NFeEntrada::ListaFCI({{10, "B01F70AF-10BF-4B1F-848C-65FF57F616FE"}, {11, ""}, {12, " "}, {13, "X"}}),
            "10|B01F70AF-10BF-4B1F-848C-65FF57F616FE;13|X;");
  EXPECT_EQ(NFeEntrada::ListaFCI({}), "");
}

// Three duplicates of 200.00 on number 1234 with six digits; the second due
// on Saturday 19 April 2025 is forecast on Monday the 21st, the third due on
// Saturday 10 May on the 12th.
TEST(NFeEntrada, TituloEParcelas) {
  using namespace NFeEntrada;
  // The size is a minimum filled with zeros on the left, not a limit. 1234567 keeps its seven
  // digits where six are asked, and a size of 0 adds nothing.
  for (const auto& [Numero, Tamanho, Documento] : std::vector<std::tuple<int, int, std::string>>{
           {1234, 6, "001234"}, {1234567, 6, "1234567"}, {123456, 6, "123456"}, {1234, 0, "1234"}, {7, 3, "007"}})
    EXPECT_EQ(DocumentoTitulo(Numero, Tamanho), Documento) << Numero << " " << Tamanho;
  // The business-day rule is passed in as a function, so the mapping itself knows no calendar and
  // the test can use one with weekends only.
  const std::optional<TTituloEntrada> T =
      TituloEntrada(TNotaEntradaLida("nfe-normal.xml").NFe(), 6, ProximoDiaDaSemanaEntrada);
  ASSERT_TRUE(T.has_value());
  EXPECT_EQ(T->Documento, "001234");
  EXPECT_EQ(T->DescricaoHistorico, "TITULO A PAGAR 1234");
  EXPECT_EQ(DataEntrada(T->DataEmissao), "2025-03-10");
  EXPECT_EQ(T->QuantidadeParcelas, 3);
  EXPECT_EQ(TextoEntrada(T->ValorTotal), "600.00");
  // Each line holds the parcel's number, document, amount, due date and forecast. The due date
  // stays as on the note and only the forecast moves; the first parcel falls on a Wednesday, so
  // its two dates are equal.
  std::vector<std::string> Parcelas;
  for (const TParcelaEntrada& P : T->Parcelas)
    Parcelas.push_back(std::to_string(P.NumeroDaParcela) + " " + P.DocumentoParcela + " " +
                       TextoEntrada(P.ValorParcela) + " " + DataEntrada(P.DataVencimento) + " " +
                       DataEntrada(P.DataPrevisao));
  EXPECT_EQ(Parcelas, (std::vector<std::string>{"1 001234-1/3 200.00 2025-04-09 2025-04-09",
                                                "2 001234-2/3 200.00 2025-04-19 2025-04-21",
                                                "3 001234-3/3 200.00 2025-05-10 2025-05-12"}));
  const std::optional<TTituloEntrada> Longo =
      TituloEntrada(TNotaEntradaLida("nfe-volumes.xml").NFe(), 6, ProximoDiaDaSemanaEntrada);
  ASSERT_TRUE(Longo.has_value());
  // The invoice number has seven digits, so the parcel's document carries it whole. The suffix
  // gives the parcel and the count, here the second of two.
  EXPECT_EQ(Longo->Parcelas.at(1).DocumentoParcela, "1234567-2/2");
  EXPECT_EQ(TextoEntrada(Longo->ValorTotal), "1000.00");
  // Without billing there is no title at all, instead of a title with no parcels.
  EXPECT_FALSE(TituloEntrada(TNotaEntradaLida("nfe-sem-cobranca.xml").NFe(), 6, ProximoDiaDaSemanaEntrada));
}

TEST(NFeEntrada, FornecedorDoEmitente) {
  TNotaEntradaLida Lida("nfe-sem-cobranca.xml");
  TNFe& N = Lida.NFe();
  // The second argument decides the role the new record takes: "C" marks it as a client and "F" as
  // a supplier, with the other flag off in both cases.
  NFeEntrada::TFornecedorEntrada F = NFeEntrada::FornecedorEntrada(N, "C");
  EXPECT_EQ(F.Nome, "Seguranca Total Epis Ltda");
  EXPECT_EQ(F.NomeReduzido, "Seguranca Total");
  EXPECT_EQ(F.Cnpj, "33.222.111/0001-77");
  EXPECT_EQ(F.Cpf, "");
  EXPECT_EQ(F.PessoaJuridica, "S");
  EXPECT_EQ(F.InscricaoEstadual, "111222333444");
  EXPECT_EQ(F.SimplesNacional, "N");
  EXPECT_TRUE(F.Cliente);
  EXPECT_FALSE(F.Fornecedor);
  // The address is joined with bars, so a value that lands in the neighbouring field shows up in
  // the comparison.
  EXPECT_EQ(F.Endereco + "|" + F.Numero + "|" + F.Complemento + "|" + F.Bairro + "|" + F.Cidade + "|" + F.SiglaEstado,
            "Rua das Industrias|250|Galpao 2|Distrito Industrial|Campinas|SP");
  EXPECT_EQ(F.Cep, "13069-000");
  EXPECT_EQ(F.CodigoMunicipio, 3509502);
  EXPECT_EQ(F.CodigoPaisBacen, 1058);
  // The eleven-digit number has no space after the area code, while the ten-digit one checked
  // below has one.
  EXPECT_EQ(F.Telefone, "(11)98765-4321");
  // F is replaced by the mapping of another note, but N still refers to the note without billing
  // that the lines below change.
  F = NFeEntrada::FornecedorEntrada(TNotaEntradaLida("nfe-normal.xml").NFe(), "F");
  EXPECT_TRUE(F.Fornecedor);
  EXPECT_FALSE(F.Cliente);
  EXPECT_EQ(F.Telefone, "(19) 3234-5678");
  F = NFeEntrada::FornecedorEntrada(TNotaEntradaLida("nfe-simples.xml").NFe(), "F");
  EXPECT_EQ(F.SimplesNacional, "S");
  EXPECT_EQ(F.Telefone, "");
  // Texts the note allows longer than the entity's columns.
  N.emit.xFant = std::string(40, 'F');
  N.emit.IM = std::string(20, '9');
  N.emit.enderEmit.xLgr = std::string(60, 'L');
  N.emit.enderEmit.nro = "1234567";
  N.emit.enderEmit.xCpl = std::string(59, 'C') + "Ç";
  // The district is cut by characters: 19 letters and the Ã make 20, and the O goes. The city's
  // twentieth character is the space after "Campos", and that trailing space is kept.
  N.emit.enderEmit.xBairro = std::string(19, 'B') + "ÃO";
  N.emit.enderEmit.xMun = "São José dos Campos do Sul";
  F = NFeEntrada::FornecedorEntrada(N, "F");
  EXPECT_EQ(F.NomeReduzido, std::string(30, 'F'));
  EXPECT_EQ(F.InscricaoCCM, std::string(15, '9'));
  EXPECT_EQ(F.Endereco, std::string(40, 'L'));
  EXPECT_EQ(F.Numero, "123456");
  EXPECT_EQ(F.Complemento, std::string(20, 'C'));
  EXPECT_EQ(F.Bairro, std::string(19, 'B') + "Ã");
  EXPECT_EQ(F.Cidade, "São José dos Campos ");
  // Another name for the same note, so the long texts set above remain in it. Only the document
  // and the postal code change from here on.
  TNFe& PessoaFisica = N;
  PessoaFisica.emit.CNPJCPF = "12345678909";
  // The postal code is held as a number, which loses the leading zero. The mapping has to fill it
  // back to eight digits to give 01001-000.
  PessoaFisica.emit.enderEmit.CEP = 1001000;
  F = NFeEntrada::FornecedorEntrada(PessoaFisica, "F");
  EXPECT_EQ(F.Cpf, "123.456.789-09");
  EXPECT_EQ(F.Cnpj, "");
  EXPECT_EQ(F.PessoaJuridica, "N");
  EXPECT_EQ(F.Cep, "01001-000");
  EXPECT_EQ(NFeEntrada::DocumentosEmitente(PessoaFisica).Cpf, "123.456.789-09");
  EXPECT_EQ(NFeEntrada::DocumentosEmitente(PessoaFisica).Cnpj, "");
}

namespace {

// A received file in its own folder under the test's, and the archive folder beside it.
struct TArquivoRecebidoTeste {
  // Declared first because members are initialized in declaration order and the other two paths
  // are built from it.
  std::filesystem::path Base = std::filesystem::current_path() / "arquivo-entrada";
  std::filesystem::path Recebido = Base / "Recebidas" / "baixado.xml";
  std::filesystem::path Pasta = Base / "xml-entrada";
  TArquivoRecebidoTeste() {
    // Whatever an earlier test or run left is removed, since the tests compare the complete list
    // of files under Base.
    std::filesystem::remove_all(Base);
    // Only the folder of the received file is created. The archive folder is left out so that a
    // test can tell whether the archiving made it.
    std::filesystem::create_directories(Recebido.parent_path());
    std::ofstream(Recebido) << "<nfeProc/>";
  }
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> R;
    // Directories are skipped and the paths are made relative to Base. The sort is needed because
    // the iteration order of a directory is not specified.
    for (const auto& E : std::filesystem::recursive_directory_iterator(Base))
      if (E.is_regular_file()) R.push_back(std::filesystem::relative(E.path(), Base).string());
    std::sort(R.begin(), R.end());
    return R;
  }
};

// The 44 digits of the normal fixture's key without dots. The tests add the "NFe" prefix that the
// Id carries.
const std::string ChaveArquivada = "35250399888777000166550010000012341000086399";

}  // namespace

TEST(NFeEntrada, ArquivoRecebidoVaiParaOMesDaEmissao) {
  TArquivoRecebidoTeste T;
  const NFeEntrada::TArquivamentoXML R = NFeEntrada::ArquivaXMLRecebido(
      T.Recebido.string(), T.Pasta.string(), EncodeDate(2025, 3, 10), "NFe" + ChaveArquivada);
  EXPECT_TRUE(R.Arquivado);
  EXPECT_EQ(R.Mensagem, "");
  // The list holds one file, so the received file was moved and not copied. The folder comes from
  // the issue date as year and month, and the name has the key's digits without the "NFe" prefix.
  EXPECT_EQ(T.Arquivos(), std::vector<std::string>{"xml-entrada/2025-03/" + ChaveArquivada + "-nfe.xml"});
  // Where the incoming invoice's DANFE looks for it, by the invoice's grouped key.
  const std::filesystem::path Arquivado = T.Pasta / "2025-03" / (ChaveArquivada + "-nfe.xml");
  // Archiving and the later lookup have to agree on the path although one starts from the Id and
  // the other from the key with dots. Both paths are normalized so that only their meaning is
  // compared, not the way they are joined.
  EXPECT_EQ(std::filesystem::path(MontaCaminhoXMLNFeEntrada(T.Pasta.string(), EncodeDate(2025, 3, 10),
                                                            "3525.0399.8887.7700.0166.5500.1000.0012.3410.0008.6399"))
                .lexically_normal(),
            Arquivado.lexically_normal());
  // The archived file archived again stays where it is.
  EXPECT_TRUE(NFeEntrada::ArquivaXMLRecebido(Arquivado.string(), T.Pasta.string(), EncodeDate(2025, 3, 10),
                                             "NFe" + ChaveArquivada)
                  .Arquivado);
  EXPECT_TRUE(std::filesystem::is_regular_file(Arquivado));
}

// An Id that is not "NFe" and 44 digits names no file: nothing is written
// anywhere and the received file stays.
TEST(NFeEntrada, IdForaDoPadraoNaoEscreveNada) {
  // The cases differ in one respect each: too few digits, one too many, a lower-case prefix, no
  // prefix, path parts and an empty text. The one ending in "/../" has 44 characters after the
  // prefix, so a check of the length alone would accept it.
  for (const std::string& Id :
       {std::string("NFe123"), "NFe" + ChaveArquivada + "0", "nfe" + ChaveArquivada, ChaveArquivada,
        "NFe/../../" + ChaveArquivada.substr(10), "NFe" + ChaveArquivada.substr(0, 40) + "/../", std::string()}) {
    SCOPED_TRACE(Id);
    // Made anew for each Id, so a file written by one case cannot appear in the next one's list.
    TArquivoRecebidoTeste T;
    const NFeEntrada::TArquivamentoXML R =
        NFeEntrada::ArquivaXMLRecebido(T.Recebido.string(), T.Pasta.string(), EncodeDate(2025, 3, 10), Id);
    EXPECT_FALSE(R.Arquivado);
    EXPECT_EQ(R.Mensagem, NFeEntrada::MensagemIdNFeInvalido);
    EXPECT_EQ(T.Arquivos(), std::vector<std::string>{"Recebidas/baixado.xml"});
    // The Id is judged before a folder is created, so a refusal leaves not even an empty archive
    // folder behind.
    EXPECT_FALSE(std::filesystem::exists(T.Pasta));
    EXPECT_FALSE(NFeEntrada::DestinoXMLRecebido(T.Pasta.string(), EncodeDate(2025, 3, 10), Id).has_value());
  }
}

// A folder that cannot be made (a file holds its name) is reported with the
// file and the folder; no archive folder set archives nothing.
TEST(NFeEntrada, PastaQueNaoSeCriaEPastaNaoConfigurada) {
  TArquivoRecebidoTeste T;
  // A regular file now has the archive folder's name, so the month folder below it cannot be
  // created.
  std::ofstream(T.Pasta) << "um arquivo";
  NFeEntrada::TArquivamentoXML R = NFeEntrada::ArquivaXMLRecebido(T.Recebido.string(), T.Pasta.string(),
                                                                  EncodeDate(2025, 3, 10), "NFe" + ChaveArquivada);
  EXPECT_FALSE(R.Arquivado);
  // The message names the file as it would be archived and the full month folder, which is what
  // the user needs to move it by hand. Its lines are separated by a carriage return alone.
  EXPECT_EQ(R.Mensagem, "Falha na criação do Diretório para Arquivos de NF-e de Entradas.\rNecessário mover "
                        "manualmente o arquivo: \r" + ChaveArquivada + "-nfe.xml\rpara: " +
                            (T.Pasta / "2025-03").string());
  EXPECT_TRUE(std::filesystem::is_regular_file(T.Recebido));
  R = NFeEntrada::ArquivaXMLRecebido(T.Recebido.string(), "", EncodeDate(2025, 3, 10), "NFe" + ChaveArquivada);
  EXPECT_FALSE(R.Arquivado);
  // Not archived but with no message, so the caller can tell a store that keeps no archive from a
  // failure that has to be shown.
  EXPECT_EQ(R.Mensagem, "");
  EXPECT_TRUE(std::filesystem::is_regular_file(T.Recebido));
}

namespace {

std::string GravaArquivoEntrada(const std::string& Nome, const std::string& Texto) {
  const std::filesystem::path P = std::filesystem::current_path() / "escolha-entrada" / Nome;
  std::filesystem::create_directories(P.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the path is returned. Binary mode keeps the bytes as given.
  std::ofstream(P, std::ios::binary) << Texto;
  return P.string();
}

}  // namespace

// The file field's check: a missing path, a ".XML" without "<nfeProc" (or
// above the size read), other names accepted unread.
TEST(NFeEntrada, ArquivoEscolhido) {
  // The extension is in capitals, which checks that the test for an XML file ignores case.
  const std::string Bom = GravaArquivoEntrada("nota.XML", "<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"/>");
  const std::string Ruim = GravaArquivoEntrada("outra.xml", "<NFe/>");
  const std::string Texto = GravaArquivoEntrada("nota.txt", "NOTAFISCAL|1|");
  const std::string Grande = GravaArquivoEntrada("grande.xml", "<nfeProc>");
  // The file grows to one byte above the limit. It still begins with "<nfeProc>", so the size is
  // the only reason left to refuse it.
  std::filesystem::resize_file(Grande, TamanhoMaximoArquivoNFe + 1);
  // An empty Recusa means the file is accepted. The text file passes although it has no
  // "<nfeProc", because only names ending in .xml are read, and a folder is answered like a path
  // that does not exist.
  const struct {
    std::string Caminho;
    std::optional<std::string> Recusa;
  } Casos[] = {
      {Bom, std::nullopt},
      {FixtureEntrada("nfe-normal.xml"), std::nullopt},
      {Ruim, "Arquivo XML não é válido."},
      {Grande, "Arquivo XML não é válido."},
      {Texto, std::nullopt},
      {Bom + ".falta", "Arquivo não localizado."},
      {std::filesystem::path(Bom).parent_path().string(), "Arquivo não localizado."},
  };
  for (const auto& C : Casos) EXPECT_EQ(NFeEntrada::RecusaArquivoXML(C.Caminho), C.Recusa) << C.Caminho;
}

// The preview: the issuer's name (emit before dest) and the operation, the
// names in any case; nothing of a file not read as safe XML.
TEST(NFeEntrada, PreviaDoArquivo) {
  NFeEntrada::TPreviaXML P = NFeEntrada::PreviaArquivoXML(FixtureEntrada("nfe-normal.xml"));
  EXPECT_EQ(P.Fornecedor, "Metalurgica Forte Ltda");
  EXPECT_EQ(P.Operacao, "Venda de mercadoria");
  // Element names are in capitals for the issuer and in mixed case for the recipient. The issuer's
  // name comes first in the text, so it is the one shown.
  P = NFeEntrada::PreviaArquivoXML(
      GravaArquivoEntrada("caixa.xml", "<nfeProc><NATOP>Compra</NATOP><emit><XNOME>Caixa Alta</XNOME></emit>"
                                       "<dest><xNome>Nós</xNome></dest></nfeProc>"));
  EXPECT_EQ(P.Fornecedor, "Caixa Alta");
  EXPECT_EQ(P.Operacao, "Compra");
  // One text declares an entity in a DOCTYPE, one leaves an element open and one is empty. None
  // may yield part of a name: the preview stays blank, and the entity's "Fornecedor" must not
  // appear in it.
  for (const std::string& Hostil :
       {std::string("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"Fornecedor\">]><nfeProc><xNome>&e;</xNome>"
                    "</nfeProc>"),
        std::string("<nfeProc><xNome>aberto</nfeProc>"), std::string()}) {
    SCOPED_TRACE(Hostil);
    P = NFeEntrada::PreviaArquivoXML(GravaArquivoEntrada("hostil.xml", Hostil));
    EXPECT_EQ(P.Fornecedor, "");
    EXPECT_EQ(P.Operacao, "");
  }
  // An empty path and a missing file give a blank preview instead of an exception, so the caller
  // needs no check of its own beforehand.
  EXPECT_EQ(NFeEntrada::PreviaArquivoXML("").Fornecedor, "");
  EXPECT_EQ(NFeEntrada::PreviaArquivoXML(FixtureEntrada("nao-existe.xml")).Fornecedor, "");
}

namespace {

// The normal-regime fixture signed anew with the test company's certificate.
std::string NotaAssinadaEntrada() {
  // The file is read again on each call, and the signature is made over the text as it is at that
  // moment.
  std::ifstream F(FixtureEntrada("nfe-normal.xml"));
  return AssinaNotaRecebidaTeste(std::string{std::istreambuf_iterator<char>(F), {}});
}

}  // namespace

// A note signed by its issuer holds, as xmlsec1 and the official schema
// agree; the same note with an item's value altered, and a note whose
// signature was never made over it, are refused.
TEST(NFeEntrada, AssinaturaDaNotaRecebida) {
  const std::string Assinada = NotaAssinadaEntrada();
  // An empty result means the signature is accepted; a refusal carries its message.
  EXPECT_EQ(NFeEntrada::RecusaAssinaturaNFe(Assinada), std::nullopt);
  const fs::path Arquivo = CertificadosTeste().Pasta() / "recebida.xml";
  GravaArquivo(Arquivo, Assinada);
  std::string Saida;
  // xmlsec1 has to be told that the Id attribute of infNFe is an identifier, or the signature's
  // reference to it could not be resolved. The test authority is given as the trusted root because
  // the signing certificate comes from the test's own set.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infNFe", "--trusted-pem",
                             CertificadosTeste().CA().string(), Arquivo.string()},
                            &Saida),
            0)
      << Saida;
  // Signing adds elements to the note, so the schema is checked again on the signed text.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmllint", "--noout", "--schema",
                             std::string(KV_ESQUEMAS_NFE) + "/procNFe_v4.00.xsd", Arquivo.string()},
                            &Saida),
            0)
      << Saida;
  std::string Alterada = Assinada;
  // The 21 is the length of the searched text, and the replacement is equally long. The change
  // falls inside the signed content, so its digest no longer matches the one in the signature.
  Alterada.replace(Alterada.find("<vProd>200.00</vProd>"), 21, "<vProd>100.00</vProd>");
  const std::optional<std::string> Recusa = NFeEntrada::RecusaAssinaturaNFe(Alterada);
  ASSERT_TRUE(Recusa.has_value());
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the reason after it free.
  EXPECT_EQ(Recusa->rfind("Assinatura da NF-e inválida: ", 0), 0u) << *Recusa;
  std::ifstream F(FixtureEntrada("nfe-normal.xml"));
  EXPECT_TRUE(NFeEntrada::RecusaAssinaturaNFe({std::istreambuf_iterator<char>(F), {}}).has_value());
  // A note with no signature element at all must be refused too, not taken as having nothing to
  // check.
  EXPECT_TRUE(NFeEntrada::RecusaAssinaturaNFe("<nfeProc><NFe><infNFe Id=\"NFe1\"/></NFe></nfeProc>").has_value());
}
