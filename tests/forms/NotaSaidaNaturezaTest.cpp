// The invoice item's fiscal nature, NCM and CEST on a real database, typed
// as a user does: the natures offered by the customer's place and the
// operation's side, what a nature shown or changed writes into the item,
// the NCM a goods item of an NF-e needs and the CEST the NCM gives.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNatureza = TDriverSemJanela;

// Company 1 in SP (35). Customers 10 (no address), 11 (billing address in
// SP), 12 (in RJ), 13 (abroad). Operations 20 (sale) and 21 (entry, own
// invoice). Natures of each first digit: 51 "5.102", 61 "6.102" (raw
// material, not in the total), 71, 11, 21 and 31. Series 30 (NF-e) and 31
// (model 01 with its form). Products 080 (goods, NCM 8708.29.99) and 090
// (a service).
class NotaSaidaNatureza : public ::testing::Test {
protected:
  // Natures 51 and 61 carry opposite flags so that copying one over the other shows. Operation 20
  // names a nature for local and consumer sales only, and operation 21 names none. Product 90 has
  // no NCM. The CLIENTES rows are selected from ENTIDADES 10 to 13, giving each customer a row
  // with its own key.
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'SEM ENDERECO', 'S', 1, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (11, 11, 'PAULISTA', 'S', 1, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (12, 12, 'CARIOCA', 'S', 1, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (13, 13, 'EXTERIOR', 'S', 1, 2)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (111, 11, 2, 35)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (121, 12, 2, 33)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS)"
        " select PK, PK, 'N', 'S' from ENTIDADES where PK between 10 and 13",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,"
        " LANCAMATPRIMABENEF, GERAFINANCEIRO) values (51, 1, '5.102', 'VENDA', 'S', 'S', 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,"
        " LANCAMATPRIMABENEF, GERAFINANCEIRO) values (61, 1, '6.102', 'VENDA FORA', 'N', 'N', 'S', 'N')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (71, 1, '7.102', 'EXPORTACAO')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (11, 1, '1.202', 'DEVOLUCAO')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (21, 1, '2.202', 'DEVOLUCAO FORA')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (31, 1, '3.202', 'IMPORTACAO')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZALOCAL, FK_NATUREZACONSUMIDOR)"
        " values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 51, 51)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, EMISSAOEMNOTAPROPRIA)"
        " values (21, 21, 'ENTRADA', 'E', 1, 1, 1, 'C', 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, SEQUENCIAL, ATIVO)"
        " values (30, 1, 'NF-E', 1, 26, 'N', 'S')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, SEQUENCIAL, ATIVO,"
        " FK_CONFIGURACAOFORMULARIOS) values (31, 2, 'MODELO 1', 1, 1, 'N', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (30, 30, 'VAREJO', 1, 'S')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '8708.29.99', 'PARTES')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (2, '3815.10.00', 'ADITIVOS')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (3, '9999.99.99', 'SEM CEST')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '0107500', '8708', 'Partes de veículos')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (2, '0100100', '3815', 'Aditivos')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (3, '0100050', '3815', 'Outros aditivos')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'UN', 'Unidade', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_CLASSIFICACAOFISCALIPI,"
        " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (80, '080', 'PARAFUSO', 'S', 1, 1, 1, 5, 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'PARAFUSO', 'PARAFUSO', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOPRODUTO)"
        " values (90, '090', 'INSTALACAO', 'S', 1, 1, 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (900, 90, '090', 'INSTALACAO', 'INSTALACAO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 80, 30, 25)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 90, 30, 100)",
    });
    // The company is loaded again after its state was set to 35, since a copy loaded earlier would
    // not know the state that the customers' places are compared with.
    KvAmbiente().CarregaEmpresa();
    // Runs after the inserts because it names operation 20 and customer 10.
    Configura("FK_OPNOTAFISCALORCAMENTO = 20, FK_CLIENTEDEFAULTVENDA = 10, NOTASAIDASEMPEDIDO = 'S',"
              " EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S'");
    GravaIniCliente("Client", "TabelaPreco", "30");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // The company row and its loaded copy are shared beyond this fixture, so both are put back:
  // first the state in the database, then the load, which would otherwise pick up 35 again.
  void TearDown() override {
    RotinasNotaSaida() = {};
    Sessao.Executa({"update EMPRESAS set FK_ESTADOS = null where PK = 1"});
    KvAmbiente().CarregaEmpresa();
  }
  // Takes the text of an SQL set list, so several columns go in one call separated by commas. The
  // reload has to follow the update, or the form would work with the earlier settings.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // A new invoice for the customer with the operation, its series typed,
  // and a new item of the product, left in edit.
  void NoItem(const std::string& Cliente, const std::string& Operacao, const std::string& Serie,
              const std::string& Produto, const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    // Set by the queued action and checked at the end, so a form that did not open fails the test
    // instead of leaving Acao silently unrun.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Clica(Tela, "BtnInclue");
      // The heading is typed before the item because the natures offered depend on the operation
      // and the customer. The lookup takes the series' code, not its key: "1" is series 30, the
      // NF-e, and "2" is series 31.
      Digita(Tela, "DbLCBSerieNota", Serie);
      Digita(Tela, "DbLCBOpNotaFiscal", Operacao);
      Digita(Tela, "DbLCBCliente", Cliente);
      auto* Itens = DriverNatureza::Procura<TTabSheet>(Tela, "TSItens");
      Itens->PageControl()->SetActivePage(Itens);
      Clica(Tela, "BtnInclueItensNota");
      Digita(Tela, "DbLCBCodProduto", Produto);
      // Acao types into the item's controls, so the item has to be still in edit once the product
      // has been accepted.
      EXPECT_TRUE(Tela.cdsItensNotaFiscalSaida.EmEdicao());
      Roteiro.Textos();
      Acao(Tela);
      // The item is cancelled before the invoice that holds it, each with its "Sim" queued ahead
      // of the click. The invoice is not saved, so one test can call NoItem for case after case on
      // the same data.
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCadNotaFiscalSaida& Tela, const std::string& Nome) {
    auto* C = DriverNatureza::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverNatureza::Clica(*C);
  }
  // The text typed over the control's (a lookup's edit), left with Tab; the
  // messages shown meanwhile.
  std::vector<std::string> Digita(TCadNotaFiscalSaida& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverNatureza::Procura<TWinControl>(Tela, Nome);
    // An EXPECT with a return by hand, because an ASSERT cannot be used in a function that returns
    // a value. The empty list returned also reads as "no messages", but the failure has been
    // recorded by then.
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    // Counted before the first click, so messages raised by entering the control, by typing or by
    // leaving it all belong to this call.
    const size_t Antes = Roteiro.Textos().size();
    DriverNatureza::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    // Typing an empty text would leave the selected content in place; Backspace deletes the
    // selection. This is how the NCM is emptied.
    if (Texto.empty()) DriverNatureza::Pressiona(Teclas::VK_BACK);
    DriverNatureza::Digita(Texto);
    DriverNatureza::Pressiona(Teclas::VK_TAB);
    // Kept in one vector, as the two iterators of the returned range must come from the same list.
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // Reads the current item's field as text. An empty field compares equal to "", which the tests
  // use for a nature or a CEST not filled.
  static std::string Item(TCadNotaFiscalSaida& Tela, const char* Campo) {
    return Tela.cdsItensNotaFiscalSaida.FieldByName(Campo).AsString();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

using TMensagens = std::vector<std::string>;

// Only the natures of the customer's place and the operation's side are
// found: another is left empty.
TEST_F(NotaSaidaNatureza, NaturezasPeloLugarDoCliente) {
  // The operation's side and the customer's place together pick the first digit: 5, 6 and 7 going
  // out, 1, 2 and 3 coming in, for the same state, another state and abroad. Customer 10, without
  // an address, counts as local. The refused codes miss in one respect or in both: for customer 11
  // with operation 21, 5.102 has the right place but the wrong side, and for customer 12, 1.202
  // has the right side but the wrong place.
  const struct {
    const char* Cliente;
    const char* Operacao;
    const char* Aceita;
    const char* Recusada;
  } Casos[] = {
      {"10", "20", "5.102", "6.102"}, {"11", "20", "5.102", "6.102"}, {"12", "20", "6.102", "5.102"},
      {"13", "20", "7.102", "5.102"}, {"11", "21", "1.202", "5.102"}, {"12", "21", "2.202", "1.202"},
      {"13", "21", "3.202", "7.102"},
  };
  for (const auto& C : Casos) {
    // The three codes are added to any failure message, which would otherwise not tell the seven
    // cases apart.
    SCOPED_TRACE(std::string(C.Cliente) + " " + C.Operacao + " " + C.Aceita);
    NoItem(C.Cliente, C.Operacao, "1", "080", [&](TCadNotaFiscalSaida& Tela) {
      // The refused code goes first so that the accepted one is then entered from an empty nature.
      // A nature already in the item, such as 5.102 proposed by operation 20, could otherwise pass
      // for one that was typed.
      Digita(Tela, "DBLCBNatureza", C.Recusada);
      EXPECT_EQ(Item(Tela, "FK_NATUREZAFISCAL"), "");
      EXPECT_EQ(Digita(Tela, "DBLCBNatureza", C.Aceita), TMensagens{});
      // The key is compared with the row the lookup stands on, so the code shown and the key
      // written are proved to be of the same nature.
      auto* Natureza = DriverNatureza::Procura<TKvDbLookupComboBox>(Tela, "DBLCBNatureza");
      EXPECT_EQ(Natureza->Dados().FieldByName("CODIGONATUREZA").AsString(), C.Aceita);
      EXPECT_EQ(Item(Tela, "FK_NATUREZAFISCAL"), Natureza->Dados().FieldByName("PK").AsString());
    });
  }
}

// A nature shown copies its flags; without raw material both raw-material
// edits are 0 and disabled; a change under manual taxes changes only the
// total flag.
TEST_F(NotaSaidaNatureza, NaturezaMostradaESaida) {
  // Customer 12 is in another state, which is what makes 6.102 available.
  NoItem("12", "20", "1", "080", [&](TCadNotaFiscalSaida& Tela) {
    auto* Percentual = DriverNatureza::Procura<TWinControl>(Tela, "DBENPercMPBenef");
    auto* Valor = DriverNatureza::Procura<TWinControl>(Tela, "DBENValorMPBenef");
    // Read before the nature changes, to be compared after the raw-material value is typed.
    const std::string Total = Item(Tela, "VALORTOTAL");
    EXPECT_EQ(Digita(Tela, "DBLCBNatureza", "6.102"), TMensagens{});
    EXPECT_EQ(Item(Tela, "INCORPORANOTOTAL"), "N");
    EXPECT_EQ(Item(Tela, "LANCAMATPRIMABENEF"), "S");
    EXPECT_EQ(Item(Tela, "FATURAMENTO"), "N");
    EXPECT_EQ(Item(Tela, "GERAFINANCEIRO"), "N");
    EXPECT_TRUE(Percentual->Enabled());
    EXPECT_TRUE(Valor->Enabled());
    // The decimal comma is part of the check: "3,00" must reach the field as 3.
    Digita(Tela, "DBENValorMPBenef", "3,00");
    EXPECT_DOUBLE_EQ(Tela.cdsItensNotaFiscalSaida.FieldByName("VALORMATPRIMABENEF").AsFloat(), 3);
    // The 3 of raw material stays out of the item's total.
    EXPECT_EQ(Item(Tela, "VALORTOTAL"), Total);
  });
  // Changed between two openings, so the second form reads the nature with its raw-material flag
  // already off. The code typed is the same in both halves and the flag is the one difference.
  Sessao.Executa({"update NATUREZAFISCAL set LANCAMATPRIMABENEF = 'N' where PK = 61"});
  NoItem("12", "20", "1", "080", [&](TCadNotaFiscalSaida& Tela) {
    Digita(Tela, "DBLCBNatureza", "6.102");
    EXPECT_FALSE(DriverNatureza::Procura<TWinControl>(Tela, "DBENPercMPBenef")->Enabled());
    EXPECT_FALSE(DriverNatureza::Procura<TWinControl>(Tela, "DBENValorMPBenef")->Enabled());
    // The edits being disabled is not enough: the value and the calculated percentage must both be
    // 0, or an amount the user can no longer reach would stay in the item.
    EXPECT_DOUBLE_EQ(Tela.cdsItensNotaFiscalSaida.FieldByName("VALORMATPRIMABENEF").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Tela.cdsItensNotaFiscalSaida.FieldByName("CalcPercMatPrimaBenef").AsFloat(), 0);
  });
}

// The nature changed moves every batch movement of the item to its stock
// operation's first movement and stock, under automatic taxes only.
TEST_F(NotaSaidaNatureza, NaturezaMudadaMoveOsLotesDoItem) {
  // Nature 61 is tied to a stock operation whose first movement is an exit from stock 7. The batch
  // rows below start as entries in stock 8, so they differ from it in both fields.
  Sessao.Executa({"insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (7, 1, 7, 'DEPOSITO')",
                  "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (8, 1, 8, 'LOJA')",
                  "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
                  " PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (3, 1, 3, 'SAIDA DEPOSITO', 'S', 7)",
                  "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 3 where PK = 61"});
  // With automatic taxes the rows must take the exit and stock 7; without them they must keep the
  // entry and stock 8 they were given.
  const struct {
    const char* Automatico;
    const char* EntradaSaida;
    const char* Estoque;
  } Casos[] = {{"S", "S", "7"}, {"N", "E", "8"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Automatico);
    // Written before the invoice is opened, so that the operation typed there already has the
    // case's setting.
    Sessao.Executa({std::string("update OPNOTAFISCAL set RECALCULOAUTOMATICOIMPOSTOS = '") + C.Automatico +
                    "' where PK = 20"});
    NoItem("12", "20", "1", "080", [&](TCadNotaFiscalSaida& Tela) {
      TKvClientDataSet& Lotes = Tela.cdsMovtoLoteProduto;
      // Two rows, because with one it could not be told whether the whole set or just the current
      // row is changed. After the loop the set stands on the second row, so the first is the
      // telling one. They stay in memory, as NoItem cancels the item.
      for (int Lote = 1; Lote <= 2; ++Lote) {
        Lotes.Append();
        Lotes.FieldByName("ENTRADASAIDA").SetAsString("E");
        Lotes.FieldByName("FK_ESTOQUE").SetAsInteger(8);
        Lotes.FieldByName("QUANTIDADE").SetAsFloat(Lote);
        Lotes.Post();
      }
      EXPECT_EQ(Digita(Tela, "DBLCBNatureza", "6.102"), TMensagens{});
      // An empty set would skip the loop below and pass, so the count is asserted first. Failing
      // here leaves the action alone, and NoItem still cancels and closes.
      ASSERT_EQ(Lotes.RecordCount(), 2);
      for (Lotes.First(); !Lotes.Eof(); Lotes.Next()) {
        EXPECT_EQ(Lotes.FieldByName("ENTRADASAIDA").AsString(), C.EntradaSaida);
        EXPECT_EQ(Lotes.FieldByName("FK_ESTOQUE").AsString(), C.Estoque);
      }
    });
  }
}

// An empty NCM is refused on a goods item of an NF-e of purpose 1, 2 or 4
// only.
TEST_F(NotaSaidaNatureza, NCMObrigatorioNaNFeDeMercadorias) {
  // The first three cases give each refused purpose. Each of the other three departs from the
  // first in one respect: purpose 3, a service, or a series that is not an NF-e.
  const struct {
    const char* Serie;
    int Finalidade;
    const char* Produto;
    bool Recusa;
  } Casos[] = {
      {"1", 1, "080", true}, {"1", 2, "080", true}, {"1", 4, "080", true}, {"1", 3, "080", false},
      {"1", 1, "090", false}, {"2", 1, "080", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Serie) + " " + std::to_string(C.Finalidade) + " " + C.Produto);
    // The purpose belongs to the operation, so it is set before NoItem types that operation into
    // the new invoice.
    Sessao.Executa({"update OPNOTAFISCAL set FK_FINALIDADEEMISSAONF = " + std::to_string(C.Finalidade) + " where PK = 20"});
    NoItem("11", "20", C.Serie, C.Produto, [&](TCadNotaFiscalSaida& Tela) {
      // The quantity and value a normal invoice's or a return's item requires.
      Digita(Tela, "DbENQuantidadeItem", "1");
      Digita(Tela, "DbENValorUnitarioBruto", "25");
      // Emptied after the product was entered, as product 080 brings its own NCM into the item.
      // For 090 there is none to remove.
      Digita(Tela, "DbLCBClassFiscal", "");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaItensNota");
      const TMensagens Todas = Roteiro.Textos();
      const TMensagens Novas(Todas.begin() + static_cast<std::ptrdiff_t>(Antes), Todas.end());
      // Recusa is compared with the result of the comparison: true asks for exactly this one
      // message, false for any other list, an empty one included.
      EXPECT_EQ(Novas == TMensagens{"Campo de preenchimento obrigatório."}, C.Recusa);
      // Leaves the action only; the cancels in NoItem follow. What comes after holds for a
      // refusal: the item is still in edit and the focus has gone to the NCM lookup, ready to be
      // filled.
      if (!C.Recusa) return;
      EXPECT_TRUE(Tela.cdsItensNotaFiscalSaida.EmEdicao());
      EXPECT_EQ(Tela.ActiveControl(), DriverNatureza::Procura<TKvDbLookupComboBox>(Tela, "DbLCBClassFiscal"));
    });
  }
}

// A changed NCM with one CEST gives it without the list; one without CEST
// keeps the current; the button shows the list, whose pick is taken.
TEST_F(NotaSaidaNatureza, CESTPeloNCM) {
  NoItem("11", "20", "1", "080", [&](TCadNotaFiscalSaida& Tela) {
    // The product's own NCM, taken when the product was typed. It matters below, as the CEST comes
    // from a change and the item already starts with 8708.29.99.
    EXPECT_EQ(Item(Tela, "CLASSIFICACAOIPI"), "8708.29.99");
    bool Mostrou = false;
    // Queues an action for the next list that opens, which notes the opening and closes the list
    // without a pick. One call serves one opening, so it is called again before the button is
    // clicked.
    const auto Espera = [&] {
      Janelas.QuandoAbrir([&](TCustomForm& Lista) {
        Mostrou = true;
        Lista.Close();
      });
    };
    // Queued although the next three changes should open nothing. If one did, Mostrou would be set
    // and the check after them would fail; otherwise the action is still waiting when 3815.10.00
    // opens the list.
    Espera();
    EXPECT_EQ(Digita(Tela, "DbLCBClassFiscal", "9999.99.99"), TMensagens{});
    EXPECT_EQ(Item(Tela, "CEST"), "");
    // Going back from 9999.99.99 counts as a change. The one CEST row whose NCM, 8708, begins this
    // code is taken without asking.
    Digita(Tela, "DbLCBClassFiscal", "8708.29.99");
    EXPECT_EQ(Item(Tela, "CEST"), "0107500");
    Digita(Tela, "DbLCBClassFiscal", "9999.99.99");
    EXPECT_EQ(Item(Tela, "CEST"), "0107500");
    EXPECT_FALSE(Mostrou);
    // Two CEST rows carry 3815, so there is a choice to make and the list opens.
    Digita(Tela, "DbLCBClassFiscal", "3815.10.00");
    EXPECT_TRUE(Mostrou);
    // Cleared so that the next check speaks for the button and not for the list just closed.
    Mostrou = false;
    Espera();
    Clica(Tela, "BtnBuscaCEST");
    EXPECT_TRUE(Mostrou);
    // Both lists were closed without a pick, so the item keeps the CEST it got from 8708, even
    // though its NCM is now 3815.10.00.
    EXPECT_EQ(Item(Tela, "CEST"), "0107500");
  });
}

}  // namespace
