// The undo dialogs over the server. By invoice: the invoice is required,
// only the station's series is offered, the sale undone leaves the invoice
// cancelled without its movement, and the database's refusal is shown with
// nothing changed. By order: only orders received at a desk are offered, and
// the receipt undone returns the order to situation 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/core/LibFuncoesIni.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Desk 1 with open batch 1 (opening 100.00); the counter sale of invoice
// 501 of series 61 (the station's) paid 50.00 in money; invoice 502 of
// series 62.
class DesfazVendaCaixaPorNF : public ::testing::Test {
protected:
  // Each row is inserted after the seeded rows its FK columns name. The links run from invoice 1
  // to title 1, its instalment 1, the paid-instalment row, settlement 1 and at last movement 2;
  // that chain is the only tie between the invoice and the desk's movement.
  void SetUp() override {
    Sessao.Executa({
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (61, 1, 61)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (62, 1, 62)",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'FRENTE')",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS) values (1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (1, 1, 1, 1, 100)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOMECLIENTE, STATUSNOTA,"
        " TOTALNOTASAIDA) values (1, 1, 61, 501, 'CONSUMIDOR', 'N', 50)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOMECLIENTE, STATUSNOTA)"
        " values (2, 1, 62, 502, 'OUTRA SERIE', 'N')",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, PAGARRECEBER, VALORTOTAL)"
        " values (1, 1, 1, 'R', 50)",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALORTOTAL,"
        " VALOREMABERTOPARCELA) values (1, 1, 1, 50, 50, 50)",
        "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_TIPOPAGAMENTORECEBIMENTO, VALORPAGOBAIXA, DATABAIXA)"
        " values (1, 1, 1, 50, current_date)",
        "insert into PARCELASPAGASBAIXA (PK, FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER, VALORBAIXA, BAIXATOTAL)"
        " values (1, 1, 1, 50, 'S')",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
        " FK_BAIXAPAGARRECEBER) values (2, 1, 2, 1, 50, 1)",
    });
    // Written before the screen is created, so the screen finds series 61 whenever it reads the
    // setting.
    GravaIniInteiro("Client", "SerieNota", 61);
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TDesfazVendaCaixaPorNF"));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  // The setting is stored outside the fixture and would outlive it, so it goes back to 0 and later
  // tests do not inherit series 61.
  void TearDown() override { GravaIniInteiro("Client", "SerieNota", 0); }
  // The handler must be registered before the click, because the waiting form opens during that
  // click. Firing its Timer by hand lets the wait end without depending on elapsed time.
  void Confirma() {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    TDriverSemJanela::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  }
  // Packs the state into one string: status of invoice 1, then the counts of movements,
  // settlements and titles. RDB$DATABASE has a single row, so exactly one value comes back. The
  // seeded state reads "N 2 1 1".
  std::string Venda() {
    return Sessao.Valor("select (select STATUSNOTA from NOTAFISCALSAIDA where PK = 1) || ' ' ||"
                        " (select count(*) from MOVIMENTOCAIXA) || ' ' || (select count(*) from BAIXAPAGARRECEBER) ||"
                        " ' ' || (select count(*) from TITULOPAGARRECEBER) from RDB$DATABASE");
  }

  // Members are destroyed in reverse order, so the screen goes first and the session last; keep
  // Sessao above whatever uses it.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(DesfazVendaCaixaPorNF, NotaObrigatoriaESoDaSerieDaEstacao) {
  TDriverSemJanela::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  EXPECT_FALSE(Roteiro.Textos().empty());
  // Nothing moved: status N, the opening and sale movements, one settlement and one title.
  EXPECT_EQ(Venda(), "N 2 1 1");
  // Invoice 502 is of another series: the lookup does not take it.
  DigitaESai(*Tela, "DBLCBNotaFiscal", "502", "BtnConfirma");
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_NotaFiscalSaida").IsNull());
  DigitaESai(*Tela, "DBLCBNotaFiscal", "501", "BtnConfirma");
  // The field holds the invoice's key, 1, and not the number 501 that was typed.
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger(), 1);
}

TEST_F(DesfazVendaCaixaPorNF, DesfazAVendaDaNota) {
  DigitaESai(*Tela, "DBLCBNotaFiscal", "501", "BtnConfirma");
  Confirma();
  // From "N 2 1 1": the status turns to C, movement 2 goes and the opening movement stays, and the
  // settlement and the title are deleted.
  EXPECT_EQ(Venda(), "C 1 0 0");
}

TEST_F(DesfazVendaCaixaPorNF, RecusaDoBancoNaoMudaNada) {
  // This movement of 150, equal to the opening 100 plus the sale's 50, is the only difference from
  // the data of the successful undo, so it is what brings on the refusal. It also raises the
  // movement count to 3.
  Sessao.Executa({"insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " VALOR) values (3, 1, 7, 1, 150)"});
  DigitaESai(*Tela, "DBLCBNotaFiscal", "501", "BtnConfirma");
  // The server's refusal reaches the application's handler with its text.
  const size_t Antes = Roteiro.Textos().size();
  // The refusal may come out of the click as an exception or be recorded as a displayed text;
  // either route fills this string.
  std::string Recusa;
  try {
    Confirma();
  } catch (const std::exception& E) {
    Recusa = E.what();
  }
  // The list must have grown past Antes, otherwise a text shown before the confirmation could pass
  // for the refusal.
  if (const auto T = Roteiro.Textos(); Recusa.empty() && T.size() > Antes) Recusa = T.back();
  // A substring search, since the server's message may carry other text around this sentence.
  EXPECT_NE(Recusa.find("Esta venda não pertence a um caixa em aberto."), std::string::npos) << Recusa;
  EXPECT_EQ(Venda(), "N 3 1 1");
}

// Order 1 received at desk 1 (movement 2 of its settlement), order 2 never received.
class DesfazVendaCaixa : public ::testing::Test {
protected:
  // Order 1 starts in situation 4, so ending in 2 is a visible change. The PEDIDOSPORMOVTOCAIXA
  // row ties it to movement 2; order 2 has neither that row nor a title, which is what keeps it
  // out of the lookup.
  void SetUp() override {
    Sessao.Executa({
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'FRENTE')",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS) values (1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (1, 1, 1, 1, 100)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
        " values (1, 1, 701, 4, 40)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
        " values (2, 1, 702, 2, 15)",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_PEDIDOVENDA, PAGARRECEBER, VALORTOTAL)"
        " values (1, 1, 1, 'R', 40)",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALORTOTAL,"
        " VALOREMABERTOPARCELA) values (1, 1, 1, 40, 40, 40)",
        "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_TIPOPAGAMENTORECEBIMENTO, VALORPAGOBAIXA, DATABAIXA)"
        " values (1, 1, 1, 40, current_date)",
        "insert into PARCELASPAGASBAIXA (PK, FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER, VALORBAIXA, BAIXATOTAL)"
        " values (1, 1, 1, 40, 'S')",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
        " FK_BAIXAPAGARRECEBER) values (2, 1, 2, 1, 40, 1)",
        "insert into PEDIDOSPORMOVTOCAIXA (PK, FK_MOVIMENTOCAIXA, FK_PEDIDOVENDA, NUMERORECEBIMENTO) values (1, 2, 1, 1)",
    });
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TDesfazVendaCaixa"));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  TField& Pedido() { return Tela->DataSet().FieldByName("FK_PedidoVenda"); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(DesfazVendaCaixa, SoPedidosRecebidosNoCaixa) {
  // Order 702 exists in the table, so an empty field here comes from the filter and not from a
  // missing row.
  DigitaESai(*Tela, "DBLCBPedidoVenda", "702", "BtnConfirma");
  EXPECT_TRUE(Pedido().IsNull());
  // With no order chosen the click has to end in a message, so no handler for a waiting form is
  // set up yet.
  TDriverSemJanela::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  EXPECT_FALSE(Roteiro.Textos().empty());
  DigitaESai(*Tela, "DBLCBPedidoVenda", "701", "BtnConfirma");
  EXPECT_EQ(Pedido().AsInteger(), 1);
  Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  TDriverSemJanela::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  // Expected "2 0 1 0": situation back from 4 to 2, the receipt's link row gone, only the opening
  // movement left, and the title deleted.
  EXPECT_EQ(Sessao.Valor("select (select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 1) || ' ' ||"
                         " (select count(*) from PEDIDOSPORMOVTOCAIXA) || ' ' || (select count(*) from MOVIMENTOCAIXA)"
                         " || ' ' || (select count(*) from TITULOPAGARRECEBER) from RDB$DATABASE"),
            "2 0 1 0");
}

}  // namespace
