// The import of products from a supplier's NF-e, over the import module and
// the product module in-process: the lines linked to a product only when
// the match is certain, the candidates picked, the costs and prices, and
// the line saved into the product record with its NCM and unit created.
#include "forms/produtos/ImportaProdutosPeloXML.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeW.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/NiveisProdutos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Cores.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace fs = std::filesystem;

namespace {

// The amount is parsed from text, so a value such as 1234.56 reaches the note without passing
// through a double.
Currency D(const char* Texto) { return Currency::DeTexto(Texto); }

// The defaults describe an ordinary line (unit UN, price 10, origin 0, CST 00, no CSOSN), so a
// test names just the fields its case is about. The designated initializers used below must follow
// the order in which the fields are declared here.
struct TItemTeste {
  const char* CProd;
  const char* CEan;
  const char* XProd;
  // Written as the note carries it, eight digits without dots. The screen and the NCM table use
  // the dotted form, 7318.15.00 for this one.
  const char* Ncm = "73181500";
  const char* Cest = "";
  const char* UCom = "UN";
  double VUnCom = 10;
  TdfOrig Origem = om0;
  TdfCSTICMS Cst = ci00;
  TdfCSOSN Csosn = csVazio;
};

// A note of an issuer in the normal regime (or the Simples Nacional) with
// the items, written by the NF-e writer into Arquivo.
void EscreveNota(const fs::path& Arquivo, const std::vector<TItemTeste>& Itens, TdfCRT Regime = rtRegimeNormal) {
  TNFe Nota;
  Nota.infNFe.versao = 4.00;
  TIde& Ide = Nota.ide;
  Ide.cUF = 35;
  Ide.cNF = 12345678;
  Ide.natOp = "VENDA";
  Ide.mod = 55;
  Ide.serie = 3;
  Ide.nNF = 4567;
  // The month and year also enter the access key: March 2026 appears there as 2603, right after
  // the state code 35.
  Ide.dEmi = EncodeDate(2026, 3, 15) + EncodeTime(10, 30, 0, 0);
  Ide.tpNF = nfSaida;
  Ide.idDest = ddInterna;
  Ide.cMunFG = 3550308;
  Ide.tpImp = tiRetrato;
  Ide.tpEmis = teNormal;
  Ide.tpAmb = taProducao;
  Ide.finNFe = fnNormal;
  Ide.indFinal = cfNormal;
  Ide.indPres = ppPresencial;
  Ide.procEmi = pcAplicativoProprio;
  Ide.verProc = "1.0";
  Nota.emit.CNPJCPF = "11222333000181";
  Nota.emit.xNome = "FORNECEDOR DE FERRAGENS LTDA";
  Nota.emit.enderEmit.xLgr = "RUA A";
  Nota.emit.enderEmit.nro = "1";
  Nota.emit.enderEmit.xBairro = "CENTRO";
  Nota.emit.enderEmit.cMun = 3550308;
  Nota.emit.enderEmit.xMun = "SAO PAULO";
  Nota.emit.enderEmit.UF = "SP";
  Nota.emit.IE = "111111111111";
  Nota.emit.CRT = Regime;
  Nota.dest.CNPJCPF = "11444777000161";
  Nota.dest.xNome = "COMPRADOR LTDA";
  // Every item has quantity 1, so its total equals its unit price and the cost the screen starts
  // from is simply VUnCom.
  for (const TItemTeste& I : Itens) {
    TDetCollectionItem& Det = Nota.det.CriaItem();
    TProd& P = Det.prod;
    // The item is already in the collection when it is counted, so numbering starts at 1. Linha
    // and Campo look lines up by this number.
    P.nItem = static_cast<int32_t>(Nota.det.Quantidade());
    P.cProd = I.CProd;
    P.cEAN = I.CEan;
    P.cEANTrib = I.CEan;
    P.xProd = I.XProd;
    P.NCM = I.Ncm;
    P.CEST = I.Cest;
    P.CFOP = "5102";
    P.uCom = I.UCom;
    P.uTrib = I.UCom;
    P.qCom = D("1");
    P.qTrib = D("1");
    // The unit value keeps six decimals while vProd is a currency amount. Both come from the same
    // figure, so they agree for the prices used here.
    P.vUnCom = P.vUnTrib = TDecimal::DeDuplo(I.VUnCom, 6);
    P.vProd = Currency::DeReal(I.VUnCom);
    P.indTot = itCompoeTotal;
    Det.imposto.ICMS.orig = I.Origem;
    // An issuer in the Simples Nacional states its ICMS by CSOSN, so the CST is blanked there even
    // when the item carries its default ci00. In the normal regime the CSOSN stays csVazio unless
    // a test sets it.
    Det.imposto.ICMS.CST = Regime == rtSimplesNacional ? ciVazio : I.Cst;
    Det.imposto.ICMS.CSOSN = I.Csosn;
  }
  // A fixed total unrelated to the items: those of ItensNota add up to 54. A header showing
  // 1.234,56 therefore proves the screen reads vNF instead of summing the lines.
  Nota.total.ICMSTot.vNF = D("1234.56");
  TNFeW Escritor(Nota);
  // The text is read from the generator after GeraXml has filled it. The temporary stream closes
  // at the end of its statement, so the file is complete on disk before the screen opens it.
  Escritor.GeraXml();
  std::ofstream(Arquivo, std::ios::binary) << Escritor.Gerador.ArquivoFormatoXML;
}

// Company 1 in the normal regime, codes of new products from the item's
// code, table 1 the first; units UN (9); products:
// 1 A100 PARAFUSO with EAN-13 7891234567895, cost 10, table 1 at 12 (margin
// 20, commission 3) and table 2 at 15; 2 B1 and 3 B2 PORCA without barcode;
// 4 C1 ARRUELA with the internal barcode 123 (type 1).
class ImportaProdutosPeloXML : public ::testing::Test {
protected:
  void SetUp() override {
    // Keys and codes are crossed on purpose: the price table with key 1 has code 2, and the first
    // PRECOVENDA row belongs to table 2. Taking the first row by key or by table code would give
    // 15 instead of 12. The sequences restart at 100 so that generated keys cannot meet the fixed
    // ones.
    Sessao.Executa({
        "update EMPRESAS set TIPOEMPRESA = 'C', SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, ALIQUOTAICMSPADRAO) values (1, 1, 2, 18)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, DESTINOCODPRODIMPORTAXML, ALIQUOTAPIS, ALIQUOTACOFINS)"
        " values (1, 1, 'C', 1.65, 7.6)",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (1, 1, 2, 'VAREJO', 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (2, 1, 1, 'ATACADO', 'S')",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (9, 1, 'UN', 'Unidade')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, CODIGOBARRA,"
        " FK_TIPOCODIGOBARRAS, FK_UNIDADEESTOQUE, PRECOCUSTO, ATIVO) values (1, 1, 'A100', 'PARAFUSO', 'PARAFUSO',"
        " 7891234567895, 2, 9, 10, 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (2, 1, 'B1', 'PORCA', 'PORCA 1')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (3, 1, 'B2', 'PORCA', 'PORCA 2')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, CODIGOBARRA,"
        " FK_TIPOCODIGOBARRAS) values (4, 1, 'C1', 'ARRUELA', 'ARRUELA', 123, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, CODIGOBARRA, ATIVO)"
        " values (11, 1, 'A100', 'PARAFUSO', 7891234567895, 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO, PERCENTUALCOMISSAO)"
        " values (1, 1, 2, 15, 0, 0)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO, PERCENTUALCOMISSAO)"
        " values (2, 1, 1, 12, 20, 3)",
        "alter sequence G_PRODUTOS restart with 100",
        "alter sequence G_CLASSIFICACAOFISCALIPI restart with 100",
        "alter sequence G_UNIDADEMEDIDA restart with 100",
        "alter sequence G_PRECOVENDA restart with 100",
        "alter sequence G_GRADEPRODUTO restart with 100",
    });
    // The settings are reloaded once their rows exist. A test that changes them later must call
    // this again before opening the screen, as SemDestinoDoCodigoSoPorBarrasOuDescricao does.
    RecarregaConfiguracaoLoja();
    // The process id in the name keeps test processes running at the same time from writing over
    // each other's nota.xml.
    Pasta = fs::temp_directory_path() / ("importa-xml-" + std::to_string(::getpid()));
    fs::create_directories(Pasta);
  }
  void TearDown() override {
    // The screen goes first, while the folder with its file and the session's database are still
    // there.
    Tela.reset();
    fs::remove_all(Pasta);
  }

  // The note of the items opened on the screen.
  void Abre(const std::vector<TItemTeste>& Itens, TdfCRT Regime = rtRegimeNormal) {
    // Calling this twice in one test is fine: the file is overwritten and the new screen replaces
    // the former one, as the F3 test does on each turn. The settings and masks a test needs must
    // be in the database before the call.
    const fs::path Arquivo = Pasta / "nota.xml";
    EscreveNota(Arquivo, Itens, Regime);
    Tela = std::make_unique<TImportaProdutosPeloXML>(nullptr);
    Tela->Show();
    Tela->ECArquivoXML->SetText(Arquivo.string());
    Tela->BtnConfirma->Click();
    // A list that did not open ends this helper with a fatal failure. In googletest that returns
    // from the helper, not from the test that called it.
    ASSERT_TRUE(Tela->cdsProdutosNFe.Active());
  }
  // The work list on the line of that item.
  TKvClientDataSet& Linha(int Item) {
    // This moves the cursor of the screen's own list and returns that same dataset, not a copy of
    // the row. Buttons, lookups and fields read afterwards belong to this line until something
    // moves the cursor again, so two references from two calls always show the same line.
    TKvClientDataSet& L = Tela->cdsProdutosNFe;
    EXPECT_TRUE(L.Locate("CodigoItem", {TValor::Inteiro32(Item)}, 0)) << Item;
    return L;
  }
  // Null is told apart from empty text by the word "null". The call also leaves the cursor on the
  // item, and several tests rely on that when they read the buttons or QuantidadePossiveis right
  // after it. Numbers come as the field formats them, with a decimal comma: 1,65.
  std::string Campo(int Item, const char* Nome) {
    const TField& F = Linha(Item).FieldByName(Nome);
    return F.IsNull() ? "null" : F.AsString();
  }

  // Members are destroyed in reverse order, so Tela, declared last, goes before the window driver,
  // the message script and the session it works with. A new member the screen depends on belongs
  // above it.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
  std::unique_ptr<TImportaProdutosPeloXML> Tela;
};

// An item's place in this list is its number in the note, and the tests address lines by that
// number. Some also expect six lines with item 6 as the last, so adding or reordering items
// changes their expectations.
const std::vector<TItemTeste> ItensNota{
    {.CProd = "X1", .CEan = "7891234567895", .XProd = "PARAFUSO SEXTAVADO"},
    {.CProd = "X2", .CEan = "SEM GTIN", .XProd = "PORCA"},
    {.CProd = "X3", .CEan = "7891111111119", .XProd = "ARRUELA"},
    {.CProd = "X4", .CEan = "SEM GTIN", .XProd = "PREGO", .Ncm = "73170090", .Cest = "1000100", .UCom = "KGS",
     .VUnCom = 4, .Origem = om1, .Cst = ci10},
    {.CProd = "X5", .CEan = "036000291452", .XProd = "COLA", .Origem = om6, .Cst = ci70},
    {.CProd = "X6", .CEan = "1234567890", .XProd = "FITA"},
};

}  // namespace

// Opening the note fills the header and the work list in one go. The test then walks the six lines
// for their link, candidates and barcode, checks the values derived for new and linked lines, and
// finally leaves the note.
TEST_F(ImportaProdutosPeloXML, CabecalhoELinhasLigadasSoQuandoCertas) {
  Abre(ItensNota);
  EXPECT_EQ(Tela->ECEmitente->Text(), "FORNECEDOR DE FERRAGENS LTDA");
  EXPECT_EQ(Tela->ECCnpjEmitente->Text(), "11.222.333/0001-81");
  EXPECT_EQ(Tela->ECNumero->Text(), "4567");
  EXPECT_EQ(Tela->ECSerie->Text(), "3");
  EXPECT_EQ(Tela->ECEmissao->Text(), "15/03/2026");
  EXPECT_EQ(Tela->ECValorTotal->Text(), "1.234,56");
  const std::string Chave = Tela->ECChaveAcesso->Text();
  // The 44 digits of the key are shown in eleven groups of four, which takes ten dots: 44 + 10 =
  // 54.
  EXPECT_EQ(Chave.size(), 54u);
  // State 35, year 26, month 03, then the first two digits of the issuer's CNPJ, 11.
  EXPECT_EQ(Chave.substr(0, 10), "3526.0311.");
  // The two panels are enabled in turn: while a note is open the file cannot be changed, and
  // without one the data panel has nothing to show.
  EXPECT_FALSE(Tela->PnlArquivo->Enabled());
  EXPECT_TRUE(Tela->PnlDados->Enabled());
  ASSERT_EQ(Tela->cdsProdutosNFe.RecordCount(), 6);

  // An unlinked line carries the supplier's code, while the linked one shows the product's own,
  // A100 instead of X1. Item 5 shows that the kind of barcode comes from the twelve digits written
  // in the note: the number loses its leading zero, 036000291452 becoming 36000291452, yet the
  // type is still 5. Item 3 matches ARRUELA by description, but that product's barcode is 123, so
  // it stays a mere candidate.
  const struct {
    int Item, Pk, Possiveis;
    const char *Codigo, *CodigoBarra, *TipoBarras;
  } Casos[] = {
      {1, 1, 1, "A100", "7891234567895", "2"},  // the EAN of one product: linked at once
      {2, 0, 2, "X2", "null", "1"},             // two by description
      {3, 0, 1, "X3", "7891111111119", "2"},    // one by description, another barcode
      {4, 0, 0, "X4", "null", "1"},             // none: a new product
      {5, 0, 0, "X5", "36000291452", "5"},      // GTIN-12
      {6, 0, 0, "X6", "1234567890", "null"},    // no kind for 10 digits
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Item);
    // This read comes first because it places the cursor; the candidate count and the button
    // states below are those of the current line.
    EXPECT_EQ(Campo(C.Item, "Pk"), std::to_string(C.Pk));
    EXPECT_EQ(Tela->QuantidadePossiveis(), C.Possiveis);
    // The count appears in the caption only when there is something to pick; with zero the button
    // keeps its plain text and is disabled.
    EXPECT_EQ(Tela->BtnSeleciona->Caption(),
              C.Possiveis ? "Seleciona (" + std::to_string(C.Possiveis) + ")" : std::string("Seleciona"));
    EXPECT_EQ(Tela->BtnSeleciona->Enabled(), C.Possiveis > 0);
    // Pk decides which button a line offers: 0 means no product yet, so it can be included, and
    // any other key means an existing product to alter.
    EXPECT_EQ(Tela->BtnInclue->Enabled(), C.Pk == 0);
    EXPECT_EQ(Tela->BtnAltera->Enabled(), C.Pk != 0);
    EXPECT_EQ(Campo(C.Item, "CodigoProduto"), C.Codigo);
    EXPECT_EQ(Campo(C.Item, "CodigoBarra"), C.CodigoBarra);
    EXPECT_EQ(Campo(C.Item, "FK_TipoCodigoBarras"), C.TipoBarras);
  }
  // A new line: the item's texts, the settings' rates, the origin and ICMS by the item.
  EXPECT_EQ(Campo(4, "DescricaoAlternativa"), "PREGO");
  // The note's bare digits are put into the tables' masks, 73170090 as 7317.00.90 and 1000100 as
  // 10.001.00, so that they can be compared with the stored codes.
  EXPECT_EQ(Campo(4, "NCM"), "7317.00.90");
  EXPECT_EQ(Campo(4, "CEST"), "10.001.00");
  EXPECT_EQ(Campo(4, "UnidadeMedida"), "KGS");
  // These fields hold row keys, not fiscal codes: origin 2 has key 3, origin 7 key 8 and CST 60
  // key 9. The codes change because the tax position is the buyer's: goods the supplier imported
  // directly were bought by this company on the domestic market, and ICMS with substitution in the
  // supplier's sale counts as already collected.
  EXPECT_EQ(Campo(4, "FK_OrigemMercadoria"), "3");        // origin 1 taken as 2
  EXPECT_EQ(Campo(4, "FK_SituacaoTributariaIcms"), "9");  // CST 10 as 60
  EXPECT_EQ(Campo(5, "FK_OrigemMercadoria"), "8");        // origin 6 taken as 7
  EXPECT_EQ(Campo(5, "FK_SituacaoTributariaIcms"), "9");  // CST 70 as 60
  // The item states no such rates; 18 and 1,65 are the values SetUp put into the store and general
  // settings.
  EXPECT_EQ(Campo(4, "AliquotaIcms"), "18");
  EXPECT_EQ(Campo(4, "FK_SituacaoTributariaIpi"), "4");
  EXPECT_EQ(Campo(4, "FK_SituacaoTributariaPis"), "1");
  EXPECT_EQ(Campo(4, "AliquotaPis"), "1,65");
  EXPECT_EQ(Campo(4, "FK_EnquadramentoIpi"), "999");
  // The linked line: the product's data and its price in the first table.
  EXPECT_EQ(Campo(1, "DescricaoAlternativa"), "PARAFUSO");
  EXPECT_EQ(Campo(1, "UnidadeMedida"), "UN");
  EXPECT_EQ(Campo(1, "PrecoCusto"), "10");
  EXPECT_EQ(Campo(1, "MargemLucro"), "20");
  // Table 1 holds 12 and table 2 holds 15, so this fails if the wrong table's price is taken.
  EXPECT_EQ(Campo(1, "PrecoVenda"), "12");

  // "Sair" goes back to the file.
  Tela->BtnSair->Click();
  EXPECT_FALSE(Tela->cdsProdutosNFe.Active());
  EXPECT_TRUE(Tela->PnlArquivo->Enabled());
  EXPECT_EQ(Tela->ECEmitente->Text(), "");
}

// AbreArquivo is called directly so its result can be checked along with the message. On failure
// the screen stays at the file stage with the list closed.
TEST_F(ImportaProdutosPeloXML, ArquivoQueNaoExiste) {
  Tela = std::make_unique<TImportaProdutosPeloXML>(nullptr);
  Tela->Show();
  Tela->ECArquivoXML->SetText((Pasta / "nenhum.xml").string());
  EXPECT_FALSE(Tela->AbreArquivo());
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo XML não localizado."});
  EXPECT_FALSE(Tela->cdsProdutosNFe.Active());
  EXPECT_TRUE(Tela->PnlArquivo->Enabled());
}

// DESTINOCODPRODIMPORTAXML set to 'N' gives the supplier's code no place in the product: it fills
// neither CodigoProduto nor Referencia, and it is not used to search for candidates.
TEST_F(ImportaProdutosPeloXML, SemDestinoDoCodigoSoPorBarrasOuDescricao) {
  Sessao.Executa({"update CONFIGURACAOGERAL set DESTINOCODPRODIMPORTAXML = 'N'",
                  "update PRODUTOS set CODIGOPRODUTO = 'X9' where PK = 4"});
  RecarregaConfiguracaoLoja();
  // X9 names product 4 by code only: not a candidate; PORCA by description still is.
  Abre({{.CProd = "X9", .CEan = "SEM GTIN", .XProd = "GANCHO"}, {.CProd = "B1", .CEan = "", .XProd = "PORCA"}});
  EXPECT_EQ(Campo(1, "Pk"), "0");
  EXPECT_EQ(Tela->QuantidadePossiveis(), 0);
  EXPECT_EQ(Campo(1, "CodigoProduto"), "null");
  EXPECT_EQ(Campo(1, "Referencia"), "null");
  EXPECT_EQ(Campo(2, "Pk"), "0");
  // The supplier's code B1 equals the code of product 2, but that does not narrow the match: both
  // products described as PORCA remain candidates.
  EXPECT_EQ(Tela->QuantidadePossiveis(), 2);
}

// Checks the arithmetic of the two calculations on the linked line, with the margin of 20 that
// came from its price table.
TEST_F(ImportaProdutosPeloXML, CustoNovoEPrecoDeVenda) {
  Abre(ItensNota);
  TKvClientDataSet& L = Linha(1);
  L.Edit();
  for (const auto& [Nome, Valor] : std::vector<std::pair<const char*, double>>{
           {"DescontoProporcional", 1}, {"ValorIpi", 0.5}, {"ValorIcmsSubstTrib", 0.25}, {"FreteProporcional", 2},
           {"SeguroProporcional", 0.1}, {"DespAcessoriaProporcional", 0.2}, {"OutrosCustos", 0.004}})
    L.FieldByName(Nome).SetAsFloat(Valor);
  // The discount is taken off the item's price and the other amounts are added: 10 - 1 + 0.5 +
  // 0.25 + 2 + 0.1 + 0.2 + 0.004 = 12.054. The cost keeps its third decimal; rounding happens in
  // the sale price. The cost must be calculated first, since the price is built on it.
  Tela->CalculaNovoPrecoCusto();
  EXPECT_NEAR(L.FieldByName("NovoPrecoCusto").AsFloat(), 12.054, 1e-9);
  Tela->CalculaPrecoVenda();
  EXPECT_NEAR(L.FieldByName("PrecoVenda").AsFloat(), 14.46, 1e-9);  // 12.054 × 1.2 rounded
  // The list shows costs and prices with the value decimals.
  EXPECT_EQ(L.FieldByName("NovoPrecoCusto").DisplayText() + " " + L.FieldByName("PrecoCusto").DisplayText(),
            "12,05 10,00");
  // With no margin there is nothing to derive a price from, so the calculation leaves the 13 typed
  // by the user instead of replacing it with the cost.
  L.FieldByName("MargemLucro").SetAsFloat(0);
  L.FieldByName("PrecoVenda").SetAsFloat(13);
  Tela->BtnCalculaPrecoVenda->Click();
  EXPECT_NEAR(L.FieldByName("PrecoVenda").AsFloat(), 13, 1e-12);
  L.Cancel();
}

// Covers the choice among several candidates: the window lists them, and the one confirmed lends
// its key, code and description to the line.
TEST_F(ImportaProdutosPeloXML, CandidatoEscolhidoCopiadoNaLinha) {
  Abre(ItensNota);
  Linha(2);
  // The handler has to be in place before the click, because the window opens and is answered
  // inside that click. The Locate on B2 matters: it makes the choice differ from the other
  // candidate, so a fixed pick of B1 would be noticed.
  Janelas.QuandoAbrir([](TCustomForm& F) {
    auto* Grid = TDriverSemJanela::Procura<TKvDbGrid>(F, "DBGProdutos");
    TClientDataSet& D = *Grid->DataSource()->DataSet();
    ASSERT_EQ(D.RecordCount(), 2);
    ASSERT_TRUE(D.Locate("CodigoProduto", {TValor::Texto("B2")}, 0));
    Grid->OnDblClick(Grid);
    TDriverSemJanela::Procura<TButton>(F, "BtnConfirma")->Click();
  });
  Tela->BtnSeleciona->Click();
  TKvClientDataSet& L = Tela->cdsProdutosNFe;
  // The choice leaves the line in edit and nothing is saved yet, which is why cancelling below
  // brings Pk back to 0.
  EXPECT_EQ(L.State(), TDataSetState::dsEdit);
  EXPECT_EQ(L.FieldByName("Pk").AsInteger(), 3);
  EXPECT_EQ(L.FieldByName("CodigoProduto").AsString(), "B2");
  EXPECT_EQ(L.FieldByName("DescricaoAlternativa").AsString(), "PORCA 2");
  Tela->BtnCancela->Click();
  EXPECT_EQ(Campo(2, "Pk"), "0");
}

// Follows a line without any match through to the database: saving creates the missing NCM and
// unit, then the product that points to them, its grid row and its price.
TEST_F(ImportaProdutosPeloXML, LinhaNovaCriaNcmUnidadeEProduto) {
  Abre(ItensNota);
  Linha(4);
  Tela->BtnInclue->Click();
  EXPECT_EQ(Tela->cdsProdutosNFe.State(), TDataSetState::dsEdit);
  // The note's price is 4, so a margin of 50 gives 4 × 1.5 = 6, the value expected in PRECOVENDA
  // at the end.
  Tela->cdsProdutosNFe.FieldByName("MargemLucro").SetAsFloat(50);
  Tela->CalculaPrecoVenda();
  Tela->BtnGrava->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Tela->cdsProdutosNFe.State(), TDataSetState::dsBrowse);
  const std::string Produto = Sessao.Valor("select PK from PRODUTOS where CODIGOPRODUTO = 'X4'");
  // After saving, the line holds the key of the product just created, so from here on it counts as
  // linked.
  EXPECT_EQ(Campo(4, "Pk"), Produto);
  const std::string Ncm = Sessao.Valor("select PK from CLASSIFICACAOFISCALIPI where CODIGO = '7317.00.90'");
  const std::string Unidade = Sessao.Valor("select PK from UNIDADEMEDIDA where CODIGOUNIDADE = 'KGS'");
  // The created NCM has only its code to go by, so the code is also its description, and it gets
  // default tax keys 1 and 1 instead of the line's 9 and 3. Those stay on the product, as the next
  // query shows. In SQL, concatenating a null makes the whole text null, so a column left unfilled
  // breaks the comparison too.
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || ' ' || FK_SITUACAOTRIBUTARIAICMS || ' ' || FK_ORIGEMMERCADORIA || ' ' ||"
                         " PREIMPRESSANANOTA from CLASSIFICACAOFISCALIPI where PK = " + Ncm),
            "7317.00.90 1 1 N");
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || ' ' || FK_GRUPOEMPRESAS from UNIDADEMEDIDA where PK = " + Unidade),
            "KGS 1");
  // In order: description, stock and purchase unit (the same new one), NCM, CEST, barcode type 1,
  // origin key 3, ICMS key 9, cost 4, active, stock controlled, and company group 1.
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || ' ' || FK_UNIDADEESTOQUE || ' ' || FK_UNIDADECOMPRA || ' ' ||"
                         " FK_CLASSIFICACAOFISCALIPI || ' ' || CEST || ' ' || FK_TIPOCODIGOBARRAS || ' ' ||"
                         " FK_ORIGEMMERCADORIA || ' ' || FK_SITUACAOTRIBUTARIAICMS || ' ' || PRECOCUSTO || ' ' ||"
                         " ATIVO || ' ' || CONTROLAESTOQUE || ' ' || FK_GRUPOEMPRESAS from PRODUTOS where PK = " + Produto),
            "PREGO " + Unidade + " " + Unidade + " " + Ncm + " 10.001.00 1 3 9 4.000000 S S 1");
  EXPECT_EQ(Sessao.Valor("select CODIGOPRODUTO || ' ' || DESCRICAO || ' ' || ATIVO from GRADEPRODUTO"
                         " where FK_PRODUTOS = " + Produto),
            "X4 PREGO S");
  EXPECT_EQ(Sessao.Valor("select FK_TABELAPRECOVENDA || ' ' || VALOR || ' ' || MARGEMLUCRO from PRECOVENDA"
                         " where FK_PRODUTOS = " + Produto),
            "1 6.000000 50.00");
}

// Saving a linked line updates the product's cost, taxes and NCM and its price in table 1, without
// adding price or grid rows.
TEST_F(ImportaProdutosPeloXML, LinhaLigadaGravaCustoImpostosEPrecoDaPrimeiraTabela) {
  Abre(ItensNota);
  Linha(1);
  Tela->BtnAltera->Click();
  TKvClientDataSet& L = Tela->cdsProdutosNFe;
  // Other costs of 2 on a price of 10 make the cost 12, and the margin of 20 already on the line
  // makes the price 12 × 1.2 = 14.40.
  L.FieldByName("OutrosCustos").SetAsFloat(2);
  Tela->CalculaNovoPrecoCusto();
  Tela->CalculaPrecoVenda();
  Tela->BtnGrava->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(L.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Sessao.Valor("select PRECOCUSTO || ' ' || FK_SITUACAOTRIBUTARIAICMS || ' ' || FK_ORIGEMMERCADORIA ||"
                         " ' ' || FK_CLASSIFICACAOFISCALIPI from PRODUTOS where PK = 1"),
            "12.000000 1 1 " + Sessao.Valor("select PK from CLASSIFICACAOFISCALIPI where CODIGO = '7318.15.00'"));
  // The row of table 1 (second in code order) changed; table 2 and the commission kept.
  EXPECT_EQ(Sessao.Valor("select VALOR || ' ' || MARGEMLUCRO || ' ' || PERCENTUALCOMISSAO from PRECOVENDA where PK = 2"),
            "14.400000 20.00 3.0000");
  EXPECT_EQ(Sessao.Valor("select VALOR from PRECOVENDA where PK = 1"), "15.000000");
  // Still two prices and one grid row: the existing rows were changed, not duplicated.
  EXPECT_EQ(Sessao.Valor("select count(*) from PRECOVENDA where FK_PRODUTOS = 1"), "2");
  EXPECT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO where FK_PRODUTOS = 1"), "1");
}

// The product's insert is refused by the database, to show what the user is left with: a message,
// the line still in edit and Pk still 0, so the data typed is not lost.
TEST_F(ImportaProdutosPeloXML, FalhaDoProdutoDeixaLinhaEmEdicao) {
  // The trigger looks at the description, so it stops item 4 alone and lets the NCM and unit
  // inserts, which go to other tables, pass.
  Sessao.Executa({"create exception E_TESTE 'recusado'",
                  "create trigger T_TESTE for PRODUTOS before insert as begin"
                  " if (new.DESCRICAO = 'PREGO') then exception E_TESTE; end"});
  Abre(ItensNota);
  Linha(4);
  Tela->BtnInclue->Click();
  Tela->BtnGrava->Click();
  EXPECT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Tela->cdsProdutosNFe.State(), TDataSetState::dsEdit);
  EXPECT_EQ(Tela->cdsProdutosNFe.FieldByName("Pk").AsInteger(), 0);
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where DESCRICAO = 'PREGO'"), "0");
  // The grid row must not outlive the refused product, so none may remain either.
  EXPECT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO where DESCRICAO = 'PREGO'"), "0");
  // The NCM and the unit went in their own transactions.
  EXPECT_EQ(Sessao.Valor("select count(*) from CLASSIFICACAOFISCALIPI where CODIGO = '7317.00.90'"), "1");
}

// An issuer in the Simples Nacional gives CSOSN codes, which are translated to a CST before the
// key is looked up. The CST each one becomes is noted beside its line.
TEST_F(ImportaProdutosPeloXML, CodigoIcmsDoEmitenteDoSimples) {
  Abre({{.CProd = "S1", .CEan = "", .XProd = "S1", .Csosn = cs500},
        {.CProd = "S2", .CEan = "", .XProd = "S2", .Csosn = cs300},
        {.CProd = "S3", .CEan = "", .XProd = "S3", .Csosn = cs102}},
       rtSimplesNacional);
  EXPECT_EQ(Campo(1, "FK_SituacaoTributariaIcms"), "9");  // 60
  EXPECT_EQ(Campo(2, "FK_SituacaoTributariaIcms"), "5");  // 40
  EXPECT_EQ(Campo(3, "FK_SituacaoTributariaIcms"), "1");  // 00
}

// Checks the font colours that tell the user what a line needs: a code not linked yet, a cost that
// changed, a price still missing.
TEST_F(ImportaProdutosPeloXML, CoresDaLista) {
  Abre(ItensNota);
  TKvDbGrid& Grid = *Tela->DBGProdutosNFe;
  // The colour is worked out for the list's current row, so the cursor must be on the wanted line
  // before the call. Inside the lambda, Campo is the column's field name and hides the fixture's
  // method. A column that does not exist is reported as a failure by name.
  const auto Cor = [&](const char* Campo, bool Selecionada = false) {
    for (const auto& C : Grid.Columns())
      if (C->FieldName == Campo) return Grid.FormataCelula(*C, Selecionada).CorFonte;
    ADD_FAILURE() << Campo;
    return TColor{};
  };
  // The bytes run blue, green, red: no blue, half green and full red, which is orange.
  constexpr TColor Laranja = 0x0080FF;
  Linha(2);
  EXPECT_EQ(Cor("CodigoProduto"), clBlue);
  EXPECT_EQ(Cor("CodigoProduto", true), clAqua);
  TKvClientDataSet& L = Linha(1);
  EXPECT_NE(Cor("CodigoProduto"), clBlue);
  // The line's current cost is 10. A new cost of 10.004 is the same amount at two decimals and is
  // not marked, while 10.01 differs by a cent and is. The member Laranja says whether the colour
  // is expected; the constant above is the colour itself.
  const struct {
    double NovoCusto;
    bool Laranja;
  } Custos[] = {{10, false}, {10.004, false}, {10.01, true}};
  for (const auto& C : Custos) {
    L.Edit();
    L.FieldByName("NovoPrecoCusto").SetAsFloat(C.NovoCusto);
    L.Post();
    EXPECT_EQ(Cor("PrecoCusto") == Laranja, C.Laranja) << C.NovoCusto;
    EXPECT_EQ(Cor("NovoPrecoCusto") == Laranja, C.Laranja) << C.NovoCusto;
    EXPECT_NE(Cor("DescricaoAlternativa"), Laranja);
  }
  EXPECT_NE(Cor("PrecoVenda"), clRed);
  L.Edit();
  L.FieldByName("PrecoVenda").SetAsFloat(0);
  L.Post();
  // A sale price of zero stands out in red, where the price of 12 did not.
  EXPECT_EQ(Cor("PrecoVenda"), clRed);
}

namespace {

// The mask 99.999.9999 whose first and third levels compose barcodes, the
// families 01. and 01.002. and the product 01.002.0001.
class CodigoDaLinha : public ImportaProdutosPeloXML {
protected:
  void SetUp() override {
    // The base data comes first, as the mask belongs to its company and the products to its group.
    // A level's size includes its separator: "01." is 3, "002." is 4 and "0001" is 4. The keys 21
    // to 23 stay clear of the base products and below the sequences' restart at 100.
    ImportaProdutosPeloXML::SetUp();
    Sessao.Executa({
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO, COMPOECODIGOBARRA)"
        " values (1, 1, 1, 3, 'N', 'S')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO, COMPOECODIGOBARRA)"
        " values (2, 1, 2, 4, 'N', 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO, COMPOECODIGOBARRA)"
        " values (3, 1, 3, 4, 'N', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (21, 1, '01.', 'FAMILIA')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_PRODUTONIVELPAI)"
        " values (22, 1, '01.002.', 'SUBFAMILIA', 21)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_PRODUTONIVELPAI)"
        " values (23, 1, '01.002.0001', 'PINO', 22)",
    });
  }
  // The new line of the item in edit, the code typed and left.
  bool Digita(int Item, const std::string& Codigo) {
    TKvClientDataSet& L = Linha(Item);
    // A line already in edit is left as it is; otherwise "Inclue" opens it, since the code field
    // is disabled while browsing.
    if (L.State() == TDataSetState::dsBrowse) Tela->BtnInclue->Click();
    // The rules of the code run when the focus leaves its field, so the field is entered, given
    // the value and left. A refusal puts the focus back on it, which is how the result is read:
    // true means the code was accepted.
    Tela->FocusControl(Tela->DBECodigoProduto);
    L.FieldByName("CodigoProduto").SetAsString(Codigo);
    Tela->FocusControl(Tela->DBEDescricaoAlternativa);
    return Tela->ActiveControl() != Tela->DBECodigoProduto;
  }
};

}  // namespace

// The company's mask is the code's picture; a family typed takes its next
// free code; a code of another product, of no registered family or that
// the mask refuses keeps the focus with its message; a line without
// barcode gets one from the composing levels with the type's check digit,
// one with a barcode keeps it.
TEST_F(CodigoDaLinha, RegrasDoCodigoNaLinha) {
  Abre(ItensNota);
  EXPECT_EQ(Tela->DBECodigoProduto->Picture(), "99.999.9999");
  EXPECT_FALSE(Tela->DBECodigoProduto->Kovra()->Obrigatorio());
  // An empty Mensagem marks a code that must be accepted. For "01.002." the number 0001 is taken,
  // so 0002 comes next; the first and third levels give 01 and 0002, read together as the number
  // 10002. A refused code stays as typed and produces no barcode.
  const struct {
    int Item;
    const char *Digitado, *Mensagem, *Codigo, *CodigoBarra;
  } Casos[] = {
      {4, "01.0 2.0001", "Codigo inválido para o Produto.", "01.0 2.0001", "null"},
      {4, "01.002.0001", "Código já existe", "01.002.0001", "null"},
      {4, "02.001.0001", "Erro na configuração da Familia do Produto. Nível anterior não cadastrado.", "02.001.0001",
       "null"},
      {4, "01.002.", "", "01.002.0002", "10002"},         // type 1: the levels without digit
      {3, "01.002.", "", "01.002.0002", "7891111111119"},  // the item's EAN kept
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    // Messages pile up in Roteiro over the whole test, so the count is noted first and only those
    // added by this case are compared.
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_EQ(Digita(C.Item, C.Digitado), *C.Mensagem == 0);
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    const TField &Codigo = Tela->cdsProdutosNFe.FieldByName("CodigoProduto"),
                 &Barras = Tela->cdsProdutosNFe.FieldByName("CodigoBarra");
    EXPECT_EQ(Codigo.AsString(), C.Codigo);
    EXPECT_EQ(Barras.IsNull() ? "null" : Barras.AsString(), C.CodigoBarra);
    // Cancelling restores the line, so the next case starts from the note's values and Digita
    // opens the edit again.
    Tela->BtnCancela->Click();
  }
  // An EAN-13 line gets the check digit; saving refuses a code in use.
  Linha(4);
  Tela->BtnInclue->Click();
  TKvClientDataSet& L = Tela->cdsProdutosNFe;
  // The type is set before the code is left, because the barcode is composed at that moment and
  // its type decides on the check digit. For 10002 the weights 3 and 1 from the right give 2×3 +
  // 1×3 = 9, so the digit is 1 and the barcode 100021.
  L.FieldByName("FK_TipoCodigoBarras").SetAsInteger(2);
  Tela->FocusControl(Tela->DBECodigoProduto);
  L.FieldByName("CodigoProduto").SetAsString("01.002.");
  Tela->FocusControl(Tela->DBEDescricaoAlternativa);
  EXPECT_EQ(L.FieldByName("CodigoProduto").AsString(), "01.002.0002");
  EXPECT_EQ(L.FieldByName("CodigoBarra").AsString(), "100021");
  // The code is changed here without moving the focus, so the check on leaving the field does not
  // run and it is left to the save to find the duplicate.
  L.FieldByName("CodigoProduto").SetAsString("01.002.0001");
  Tela->BtnGrava->Click();
  EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
  EXPECT_EQ(Tela->cdsProdutosNFe.State(), TDataSetState::dsEdit);
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where DESCRICAO = 'PREGO'"), "0");
}

// Ctrl+Down opens the family list and the prefix picked replaces the code.
TEST_F(CodigoDaLinha, ListaDeFamilias) {
  Abre(ItensNota);
  Linha(4);
  Tela->BtnInclue->Click();
  Tela->cdsProdutosNFe.FieldByName("CodigoProduto").SetAsString("01.002.");
  bool Abriu = false;
  // The handler is set before the key is pressed, as the window is answered within KeyDown. The
  // cast to a reference throws if any window other than the family list opens, and Abriu tells
  // whether one opened at all.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    dynamic_cast<TNiveisProdutos&>(F).BtnConfirma->Click();
  });
  uint16_t Tecla = Teclas::VK_DOWN;
  Tela->DBECodigoProduto->KeyDown(Tecla, ssCtrl);
  EXPECT_TRUE(Abriu);
  // The key is passed by reference and comes back as 0, meaning it was handled and should have no
  // further effect.
  EXPECT_EQ(Tecla, 0);
  EXPECT_EQ(Campo(4, "CodigoProduto"), "01.002.");
}

// F3 gives the automatic code only under a one-level mask of variable size,
// which also makes the code required.
TEST_F(ImportaProdutosPeloXML, F3CriaOCodigoAutomatico) {
  for (const bool Variavel : {false, true}) {
    SCOPED_TRACE(Variavel);
    // The mask is rebuilt on each turn, its levels deleted before the mask they point to. The
    // generator is put back to 41 each time, so the next number is 42 whatever the earlier turn
    // did. The screen is opened afterwards, so it starts with the new mask.
    Sessao.Executa({"delete from NIVELMASCARAPRODUTO", "delete from MASCARAPRODUTO",
                    std::string("insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, '") +
                        (Variavel ? "S" : "N") + "')",
                    "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO)"
                    " values (1, 1, 1, 7, 'S')",
                    "set generator G_CODIGOPRODUTO to 41"});
    Abre(ItensNota);
    EXPECT_EQ(Tela->DBECodigoProduto->Kovra()->Obrigatorio(), Variavel);
    EXPECT_EQ(Tela->DBECodigoProduto->Hint(),
              Variavel ? "Código do Produto - ou Tecle F3 para que o sistema crie um número automaticamente."
                       : "Código do Produto");
    Linha(4);
    Tela->BtnInclue->Click();
    Tela->FocusControl(Tela->DBECodigoProduto);
    // The virtual key codes of the function keys are consecutive, so F1 + 2 is F3.
    uint16_t F3 = Teclas::VK_F1 + 2;
    Tela->DBECodigoProduto->KeyDown(F3, 0);
    // The level holds seven characters, filled by a letter and the number padded with zeros:
    // A000042. Under a fixed-size mask F3 changes nothing, so the supplier's X4 and the focus stay
    // where they were.
    EXPECT_EQ(Campo(4, "CodigoProduto"), Variavel ? "A000042" : "X4");
    EXPECT_EQ(Tela->ActiveControl() == Tela->DBEDescricaoAlternativa, Variavel);
    Tela->BtnCancela->Click();
  }
}

// The line's lookups show the keys the item gave: origin 1 as 2 (key 3),
// CST 10 taken as 60 (key 9) and the barcode type of a 12-digit EAN (5).
TEST_F(ImportaProdutosPeloXML, LookupsDaLinha) {
  Abre(ItensNota);
  Linha(4);
  EXPECT_EQ(ChaveEscolhida(*Tela->DBLCOrigemMercadoria), 3);
  EXPECT_EQ(ChaveEscolhida(*Tela->DBLCSituacaoTributariaIcms), 9);
  // Item 4 came with "SEM GTIN", so it has type 1, the internal barcode; the type 5 belongs to
  // item 5, checked after moving the cursor.
  EXPECT_EQ(ChaveEscolhida(*Tela->DBLCTipoCodigoBarras), 1);
  Linha(5);
  EXPECT_EQ(ChaveEscolhida(*Tela->DBLCTipoCodigoBarras), 5);
  // The note gives no brand, and a lookup with nothing chosen answers 0.
  EXPECT_EQ(ChaveEscolhida(*Tela->DBLCMarcas), 0);
}

// The line toolbar: its navigation and which of "Inclue", "Altera" and
// "Seleciona (n)" each line offers; in edit the line's fields open, the
// list and the navigation lock, and Esc asks the toolbar's pending question.
TEST_F(ImportaProdutosPeloXML, BarraDaLinha) {
  Abre(ItensNota);
  TKvToolBarDetalhe& Barra = *Tela->KvToolBarDetalhe;
  using TB = TKvToolBarDetalhe;
  const struct {
    TB::TBotao Botao;
    int Item;
    bool Inclue;
    const char* Seleciona;
  } Passos[] = {
      {TB::bPrimeiro, 1, false, "Seleciona (1)"}, {TB::bPosterior, 2, true, "Seleciona (2)"},
      {TB::bUltimo, 6, true, "Seleciona"},        {TB::bAnterior, 5, true, "Seleciona"},
      {TB::bPrimeiro, 1, false, "Seleciona (1)"},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Item);
    Barra.Botao(P.Botao)->Click();
    EXPECT_EQ(Tela->cdsProdutosNFe.FieldByName("CodigoItem").AsInteger(), P.Item);
    EXPECT_EQ(Tela->BtnInclue->Enabled(), P.Inclue);
    EXPECT_EQ(Tela->BtnAltera->Enabled(), !P.Inclue);
    EXPECT_EQ(Tela->BtnSeleciona->Caption(), P.Seleciona);
    EXPECT_FALSE(Tela->BtnGrava->Enabled());
    EXPECT_FALSE(Tela->DBECodigoProduto->Enabled());
    EXPECT_TRUE(Tela->DBGProdutosNFe->Enabled());
  }
  // "Inclue" of a linked line does nothing; "Inclue" keeps the line and edits it.
  Tela->BtnInclue->Click();
  EXPECT_FALSE(Barra.EditandoItem());
  Barra.BotaoPosterior()->Click();
  Tela->BtnInclue->Click();
  EXPECT_TRUE(Barra.EditandoItem());
  EXPECT_EQ(Tela->cdsProdutosNFe.RecordCount(), 6);
  EXPECT_EQ(Tela->cdsProdutosNFe.FieldByName("CodigoItem").AsInteger(), 2);
  EXPECT_TRUE(Tela->DBECodigoProduto->Enabled());
  EXPECT_TRUE(Tela->BtnGrava->Enabled());
  EXPECT_FALSE(Tela->DBGProdutosNFe->Enabled());
  EXPECT_FALSE(Barra.BotaoPosterior()->Enabled());
  EXPECT_FALSE(Tela->BtnAltera->Enabled());
  // Candidates can still be picked while editing, unlike moving to another line, which would leave
  // the edit behind.
  EXPECT_TRUE(Tela->BtnSeleciona->Enabled());
  Tela->cdsProdutosNFe.FieldByName("DescricaoAlternativa").SetAsString("PORCA NOVA");
  // The answer is queued before the key, since the question is asked and answered within the key
  // handler.
  Roteiro.Responde("&Não");
  uint16_t Esc = Teclas::VK_ESCAPE;
  Tela->OnKeyDown(Tela.get(), Esc, 0);
  EXPECT_EQ(Roteiro.Textos().back(), "As informações  não foram salvas. Deseja salvá-las ?");
  EXPECT_FALSE(Barra.EditandoItem());
  // Answering no discards the edit but not the note: the list stays open and the line has the
  // description from the note again.
  EXPECT_TRUE(Tela->cdsProdutosNFe.Active());
  EXPECT_EQ(Campo(2, "DescricaoAlternativa"), "PORCA");
}

// The NCM and CEST of the line are looked up by their codes: a code the
// tables have shows its row, one they lack is kept; an NCM picked from the
// table is the one the product gets, with no new NCM row.
TEST_F(ImportaProdutosPeloXML, NcmECestPorCodigo) {
  // Only the CEST of item 4 has a row; its NCM, 7317.00.90, is left out on purpose, and the one
  // NCM registered is the code picked later in the test.
  Sessao.Executa({"insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, CLASSFISCALREDUZIDA, DESCRICAO)"
                  " values (50, '7318.15.00', 'A1', 'PARAFUSOS')",
                  "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '10.001.00', '7317', 'PREGOS')"});
  Abre(ItensNota);
  Linha(4);
  Tela->BtnInclue->Click();
  const struct {
    TKvDbLookupComboBox* Combo;
    const char *Texto, *Descricao;
  } Casos[] = {{Tela->DBLCNCM, "7317.00.90", ""}, {Tela->DBLCCEST, "10.001.00", "PREGOS"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(C.Combo->LeText(), C.Texto);
    EXPECT_TRUE(C.Combo->ValidaConteudo());
    TKvClientDataSet& Dados = C.Combo->Dados();
    // For a code without a row the lookup's dataset may be closed or empty, and both are read as
    // no description.
    EXPECT_EQ(Dados.Active() && !Dados.IsEmpty() ? Dados.FieldByName("DESCRICAO").AsString() : "", C.Descricao);
  }
  Tela->DBLCNCM->AtribuiTextoELocaliza("7318.15.00");
  EXPECT_EQ(Tela->cdsProdutosNFe.FieldByName("NCM").AsString(), "7318.15.00");
  EXPECT_EQ(Tela->DBLCNCM->Dados().FieldByName("CLASSFISCALREDUZIDA").AsString(), "A1");
  Tela->BtnGrava->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_FALSE(Tela->KvToolBarDetalhe->EditandoItem());
  // Key 50 is the row registered at the start of the test. As the line no longer names 7317.00.90
  // when saved, that code is not created and the table still has one row.
  EXPECT_EQ(Sessao.Valor("select FK_CLASSIFICACAOFISCALIPI || ' ' || CEST from PRODUTOS where CODIGOPRODUTO = 'X4'"),
            "50 10.001.00");
  EXPECT_EQ(Sessao.Valor("select count(*) from CLASSIFICACAOFISCALIPI"), "1");
}

// The line stores the unit's code, not its key, so a unit can be typed before it exists. The test
// goes from an unknown code to a registered one and then to one registered through the extra
// button.
TEST_F(ImportaProdutosPeloXML, UnidadePorCodigoComSeuCadastro) {
  Abre(ItensNota);
  Linha(4);
  Tela->BtnInclue->Click();
  TKvDbLookupComboBox& Unidade = *Tela->DBLCUnidadeMedida;
  // A code the company lacks is kept as typed; one it has shows its row.
  EXPECT_EQ(Unidade.LeText(), "KGS");
  EXPECT_TRUE(Unidade.ValidaConteudo());
  Unidade.AtribuiTextoELocaliza("UN");
  EXPECT_EQ(Unidade.Dados().FieldByName("DESCRICAO").AsString(), "Unidade");
  // The unit registration of the extra button answers a key: the line takes its code.
  std::vector<std::string> Chamadas;
  // This replaces the opening of routines by name with a function that notes the call, inserts the
  // unit as the registration would and answers its key. The first value received is the key of the
  // unit now shown, 9 for UN.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Chamadas.push_back(Rotina + " " + std::to_string(std::get<int>(Valores.at(0))));
    Sessao.Executa({"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO)"
                    " values (13, 1, 'CX', 'Caixa')"});
    return 13;
  });
  Unidade.ClickBtnAdicional();
  // The normal opening is put back at once, because the lambda refers to local variables of this
  // test and must not be called after it ends.
  DefineAberturaRotinas(AbreRotinaPorNome);
  EXPECT_EQ(Chamadas, std::vector<std::string>{"AbreCadUnidadeFisica 9"});
  EXPECT_EQ(Tela->cdsProdutosNFe.FieldByName("UnidadeMedida").AsString(), "CX");
  Tela->BtnGrava->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select FK_UNIDADEESTOQUE from PRODUTOS where CODIGOPRODUTO = 'X4'"), "13");
  // A missing unit is created on saving, from the code the line has then. KGS had been replaced by
  // CX, so it never reached the table.
  EXPECT_EQ(Sessao.Valor("select count(*) from UNIDADEMEDIDA where CODIGOUNIDADE = 'KGS'"), "0");
}
