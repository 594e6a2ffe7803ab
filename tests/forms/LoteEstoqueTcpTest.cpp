// The batch stock posting over a real server on 127.0.0.1: three products,
// one with a lot and one with serial numbers, typed on the batch form with
// the pickers and saved in one transaction; the balances read through the
// server's balance procedure.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/ManLoteProduto.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SaldoEstoqueTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stock 901 with the entry 11; P01 plain, L01 under lot control (lot A),
// S01 under serial control (N1, N2).
const std::vector<std::string> CadastroLoteTcp{
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'A', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (911, 1, 11, 'ENTRADA', 'E', 901, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (21, 1, 'P01', 'PRODUTO', 'S', 'S', 1, 5, 5, 5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA, CONTROLALOTEPRODUTO)"
    " values (22, 1, 'L01', 'COM LOTE', 'S', 'S', 1, 5, 5, 5, 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA, CONTROLANUMEROSERIE)"
    " values (23, 1, 'S01', 'COM SERIE', 'S', 'S', 1, 5, 5, 5, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'P01', 'PRODUTO', 'PRODUTO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (32, 22, 'L01', 'COM LOTE', 'COM LOTE', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (33, 23, 'S01', 'COM SERIE', 'COM SERIE', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 32, 'A')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
    " values (61, 33, 'N1', 'UM', 'S')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
    " values (62, 33, 'N2', 'DOIS', 'S')"};

// The helpers are static and take the form as an argument, so they also work inside the handlers,
// where the form is the one that has just been opened.
class LoteEstoquePeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    // The products, the lot and the serial numbers must be in the database before a form looks
    // them up, so the registration is inserted ahead of everything else.
    Sessao.Executa(CadastroLoteTcp);
    RecarregaConfiguracaoLoja();
    Saldos.Liga();
  }
  static TWinControl& Controle(TCustomForm& F, const std::string& Nome) { return ControleDoForm(F, Nome); }
  // Destino is the name of a second control; the calls pass the one that comes next in typing
  // order, as DbENQuantidade after DbLCBCodProduto.
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(F, Nome, Texto, Destino);
  }
  // An item of the product and quantity, saved, the next one not started.
  static void Item(TCustomForm& F, const char* Produto, const char* Quantidade) {
    Driver::Clica(Controle(F, "BtnInclueItens"));
    Digita(F, "DbLCBCodProduto", Produto, "DbENQuantidade");
    Digita(F, "DbENQuantidade", Quantidade, "DbENValorUnitario");
    // The unit value is 2 for every item, which is why the three average prices expected at the
    // end are all 2.
    Digita(F, "DbENValorUnitario", "2", "DbLCBCodProduto");
    Driver::Clica(Controle(F, "BtnGravaItens"));
    Driver::Clica(Controle(F, "BtnCancelaItens"));
  }
  // The physical balance of the variant in stock 901 today, through the server.
  std::string SaldoDe(int Grade) {
    const TKvClientDataSet& Saldo = Saldos.Le(901, Grade, Date());
    // Balance and average price go into one text, so a single comparison checks both: 5 units
    // entered at 2 read "5 / 2".
    return Saldo.FieldByName("SALDOFISICO").AsString() + " / " + Saldo.FieldByName("PRECOMEDIO").AsString();
  }

  // Members are built in this order and destroyed in reverse, so the session exists before the
  // driver, the scripted answers and the balance reader, and outlives them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TSaldoEstoqueTeste Saldos;
};

TEST_F(LoteEstoquePeloServidor, TresProdutosNumaTransacao) {
  // Without a TCP session the remaining checks would say nothing about the path through the
  // server, so the test stops here.
  ASSERT_TRUE(Sessao.PorTcp());
  // Registered before AbreRotina, which opens the form. All the typing happens in this handler,
  // which also closes the form, so the checks after AbreRotina find the batch already saved.
  Janelas.QuandoAbrir([this](TCustomForm& Form) {
    auto& Tela = dynamic_cast<TTelaGenerica&>(Form);
    Driver::Clica(Controle(Tela, "BtnInclue"));
    Digita(Tela, "DbENCodigo", "1", "DBEDDocumento");
    Digita(Tela, "DBEDDocumento", "NF 77", "DbLCBOpFisica");
    // 11 is the operation's code, not its key 911. The operation points to stock 901, the one
    // whose balances are read below.
    Digita(Tela, "DbLCBOpFisica", "11", "DBEDObservacao");
    Item(Tela, "P01", "5");
    // Set just before the item of L01, because the lot form opens while Item is still running; set
    // later, nothing would fill that form in. P01 has neither lot nor serial control and needs no
    // handler.
    Janelas.QuandoAbrir([](TCustomForm& Lotes) {
      auto& F = dynamic_cast<TManLoteProduto&>(Lotes);
      Driver::Procura<TControl>(F, "BtnInclue")->Click();
      Driver::Clica(*F.DBLCLoteProduto->Edit());
      Driver::Digita("A");
      // No quantity is typed: the click only takes the focus off the lot. The lot's balance
      // checked at the end is 3, the item's whole quantity.
      Driver::Clica(*F.DBEQuantidade);
      Driver::Procura<TControl>(F, "BtnGravaItem")->Click();
      F.BtnConfirma->Click();
    });
    Item(Tela, "L01", "3");
    // The same arrangement for S01, whose quantity of 2 is matched by two serial numbers.
    Janelas.QuandoAbrir([](TCustomForm& Series) {
      Driver::Procura<TControl>(Series, "BtnInclue")->Click();
      // BtnInclue is clicked once, before the loop, while each number is saved on its own; after
      // N1 is saved, N2 is typed straight away. The combo is looked up again on each turn.
      for (const char* Numero : {"N1", "N2"}) {
        auto* Numeros = Driver::Procura<TKvDbLookupComboBox>(Series, "DBLCNumeroSerie");
        Driver::Clica(*Numeros->Edit());
        Driver::Digita(Numero);
        Driver::Pressiona(Teclas::VK_TAB);
        Driver::Procura<TControl>(Series, "BtnGravaItem")->Click();
      }
      Driver::Procura<TControl>(Series, "BtnConfirma")->Click();
    });
    Item(Tela, "S01", "2");
    Driver::Clica(Controle(Tela, "BtnGrava"));
    // The answer has to be lined up before the click that may ask for it.
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(Tela, "BtnCancela"));
    Tela.Close();
  });
  AbreRotina("AbreCadLctoEstoqueLote", nullptr, {0, 0, 0, 0});
  // The batch is found by the code 1 typed above. Ordering by product puts L01 first although P01
  // was typed first, and the document, typed once for the batch, is expected on all three
  // movements.
  EXPECT_EQ(Sessao.Linhas("select G.CODIGOPRODUTO, L.QUANTIDADE, L.DOCUMENTO from LANCAMENTOESTOQUE L"
                          " join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS join LOTELANCAMENTOSESTOQUE B"
                          " on B.PK = L.FK_LOTELANCAMENTOESTOQUE where B.CODIGO = 1 order by G.CODIGOPRODUTO"),
            (TLinhas{{"L01", "3.000000", "NF 77"}, {"P01", "5.000000", "NF 77"}, {"S01", "2.000000", "NF 77"}}));
  // 31, 32 and 33 are the variants of P01, L01 and S01.
  EXPECT_EQ(SaldoDe(31), "5 / 2");
  EXPECT_EQ(SaldoDe(32), "3 / 2");
  EXPECT_EQ(SaldoDe(33), "2 / 2");
  // Read straight from the database, not through the balance procedure, so the text keeps the
  // column's six decimals: "3.000000" here against "3" above. Lot 41 is lot A.
  EXPECT_EQ(Sessao.Valor("select SALDO from V_SALDOLOTEPRODUTO where FK_LOTEPRODUTO = 41 and FK_ESTOQUE = 901"),
            "3.000000");
  // One movement for each serial number, N1 and N2.
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVTONUMEROSERIEPRODUTO where FK_GRADEPRODUTO = 33"), "2");
}

}  // namespace
