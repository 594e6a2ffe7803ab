// The batch and serial pickers of a document line over a real database,
// editing a caller's rows read from it: the distribution of a line over
// batches and their balances, the refusals, the rounding, a stored exit
// counted back, the serials of a line, and the cancel to the save point.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Grid item 31 in stock 7 with batches L4, L8 and L3 of balances 4, 8 and 3
// (entries); posting 500 whose stored exit took 2 of L3 (balance 1 left);
// serials S1, S2, S3 active and S9 inactive; two quantity decimals.
class ManLoteProduto : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA, CASASDECIMAISQTDEENTRADA)"
        " values (1, 1, 2, 1)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P', 'P', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'P', 'S')",
        "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (7, 1, 7, 'LOJA')",
        "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS) values (500, 1, 31)",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE) values (41, 1, 31, 'L4',"
        " '2027-01-31')",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (42, 1, 31, 'L8')",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (43, 1, 31, 'L3')",
        "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA) values (1, 41, 7, 4, 'E')",
        "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA) values (2, 42, 7, 8, 'E')",
        "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA) values (3, 43, 7, 3, 'E')",
        "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA, FK_LANCAMENTOESTOQUE,"
        " ORDEMLANCAMENTO) values (4, 43, 7, 2, 'S', 500, 1)",
        "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (51, 31, 'S1', 'S')",
        "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (52, 31, 'S2', 'S')",
        "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (53, 31, 'S3', 'S')",
        "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (59, 31, 'S9', 'N')",
    });
    RecarregaConfiguracaoLoja();
  }

  // The caller keys its new rows.
  static void ChavesNovas(TKvClientDataSet& D) {
    D.OnNewRecord = [](TClientDataSet& N) {
      static int Chave = 1000;
      N.FieldByName("PK").SetAsInteger(++Chave);
    };
  }

  // The caller's batch rows of posting Linha, read from the database.
  std::unique_ptr<TKvClientDataSet> Lotes(int Linha) {
    auto D = std::make_unique<TKvClientDataSet>();
    Sessao.LeDataSet(*D,
                     "select M.PK, M.FK_LOTEPRODUTO, M.FK_LANCAMENTOESTOQUE, M.FK_ESTOQUE, M.QUANTIDADE,"
                     " M.ENTRADASAIDA, M.ORDEMLANCAMENTO, L.NUMERO, L.VALIDADE from MOVTOLOTEPRODUTO M"
                     " left join LOTEPRODUTO L on L.PK = M.FK_LOTEPRODUTO where M.FK_LANCAMENTOESTOQUE = " +
                         std::to_string(Linha));
    ChavesNovas(*D);
    return D;
  }

  static std::string Linhas(TClientDataSet& D) {
    std::string R;
    for (int I = 1; I <= D.RecordCount(); ++I)
      D.LeRegistro(I, [&] {
        R += (R.empty() ? "" : " ") + D.FieldByName("NUMERO").AsString() + "=" + D.FieldByName("QUANTIDADE").AsString();
      });
    return R;
  }

  void Clica(TForm& F, const char* Nome) { Driver::Procura<TControl>(F, Nome)->Click(); }

  // A new row (unless the continued insert started one).
  void Inclui(TManMovimentoProduto& F) {
    if (!F.KvToolBarDetalhe->EditandoItem()) Clica(F, "BtnInclue");
  }

  // A new row, the batch typed and left, then the quantity if given, "Grava".
  void Lote(TManLoteProduto& F, const char* Numero, double Quantidade = -1) {
    Inclui(F);
    F.DBLCLoteProduto->AtribuiTextoELocaliza(Numero);
    F.DBLCLoteProduto->OnExit(F.DBLCLoteProduto);
    if (Quantidade >= 0) F.Linhas.FieldByName("QUANTIDADE").SetAsFloat(Quantidade);
    Clica(F, "BtnGravaItem");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// An exit of 10 over batches of 4 and 8: the first takes 4, the second is
// offered 6, then nothing is left to add and "&Confirma" closes.
TEST_F(ManLoteProduto, SaidaDistribuidaPelosSaldos) {
  auto D = Lotes(600);
  TManLoteProduto F(nullptr, false, *D, 10, "S", 600, "FK_LANCAMENTOESTOQUE", 7, 31);
  F.Show();
  Lote(F, "L4");
  EXPECT_EQ(D->State(), TDataSetState::dsInsert);
  F.DBLCLoteProduto->AtribuiTextoELocaliza("L8");
  F.DBLCLoteProduto->OnExit(F.DBLCLoteProduto);
  EXPECT_EQ(D->FieldByName("QUANTIDADE").AsFloat(), 6);
  EXPECT_EQ(D->FieldByName("ENTRADASAIDA").AsString(), "S");
  EXPECT_EQ(D->FieldByName("FK_ESTOQUE").AsInteger(), 7);
  EXPECT_EQ(D->FieldByName("ORDEMLANCAMENTO").AsInteger(), 1);
  EXPECT_EQ(D->FieldByName("FK_LANCAMENTOESTOQUE").AsInteger(), 600);
  Clica(F, "BtnGravaItem");
  // No new row was started.
  EXPECT_EQ(D->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Linhas(*D), "L4=4 L8=6");
  Clica(F, "BtnInclue");
  EXPECT_EQ(Roteiro.Textos().back(), "Total dos lotes é igual a quantidade do Lançamento.");
  F.Confirma();
  EXPECT_EQ(F.ModalResult(), mrOk);
}

// With three decimals a line of 1,0035 is 1,004 (half up, exactly) and a
// batch of 1,004 completes it; 0,0005 is 0,001.
TEST_F(ManLoteProduto, QuantidadeArredondadaExata) {
  Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 3 where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  const struct {
    const char* Linha;
    double Lote;
    const char* Linhas;
  } Casos[] = {{"1.0035", 1.004, "L8=1,004"}, {"0.0005", 0.001, "L8=0,001"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    auto D = Lotes(600);
    TManLoteProduto F(nullptr, false, *D, TDecimal::DeTexto(C.Linha).ParaReal(), "E", 600, "FK_LANCAMENTOESTOQUE", 7,
                      31);
    F.Show();
    const size_t Antes = Roteiro.Textos().size();
    Lote(F, "L8", C.Lote);
    EXPECT_EQ(Linhas(*D), C.Linhas);
    F.Confirma();
    EXPECT_EQ(Roteiro.Textos().size(), Antes);
    EXPECT_EQ(F.ModalResult(), mrOk);
  }
}

// The refusals, each keeping the dialog open: a quantity over the balance,
// over the line, a repeated batch, a total that no longer matches a
// changed line quantity; quantities compared after rounding to D.
TEST_F(ManLoteProduto, Recusas) {
  auto D = Lotes(600);
  TManLoteProduto F(nullptr, false, *D, 5, "S", 600, "FK_LANCAMENTOESTOQUE", 7, 31);
  F.Show();
  Lote(F, "L8", 5.5);
  EXPECT_EQ(Roteiro.Textos().back(), "Quantidade Total do Lote maior que a quantidade do Lançamento.");
  EXPECT_EQ(D->State(), TDataSetState::dsInsert);
  Clica(F, "BtnCancelaItem");
  Lote(F, "L3", 3);
  EXPECT_EQ(Roteiro.Textos().back(), "Saldo do Lote insuficiente.");
  Clica(F, "BtnCancelaItem");
  Lote(F, "L8", 4.999);
  EXPECT_EQ(Linhas(*D), "L8=4,999");
  // 5 - 4,999 is 0 at two decimals.
  F.Confirma();
  EXPECT_EQ(F.ModalResult(), mrOk);
  F.SetModalResult(mrNone);
  Clica(F, "BtnInclue");
  EXPECT_EQ(Roteiro.Textos().back(), "Total dos lotes é igual a quantidade do Lançamento.");
  F.Quantidade = TDecimal(6, 0);
  Lote(F, "L8", 1);
  EXPECT_EQ(Roteiro.Textos().back(), "Código repetido !!!");
  Clica(F, "BtnCancelaItem");
  F.Confirma();
  EXPECT_EQ(Roteiro.Textos().back(), "Total dos lotes diferente da quantidade do Lançamento.");
  EXPECT_EQ(F.ModalResult(), mrNone);
}

// Editing the stored exit of 2 on L3 (balance 1 left): its 2 count back,
// so 3 fits; the same row on another batch adds nothing back.
TEST_F(ManLoteProduto, SaidaGravadaVoltaAoSaldo) {
  auto D = Lotes(500);
  TManLoteProduto F(nullptr, false, *D, 3, "S", 500, "FK_LANCAMENTOESTOQUE", 7, 31);
  F.Show();
  EXPECT_EQ(F.Saldo(43), TDecimal(3, 0));
  EXPECT_EQ(F.Saldo(41), TDecimal(4, 0));
  Clica(F, "BtnAltera");
  D->FieldByName("QUANTIDADE").SetAsFloat(3);
  Clica(F, "BtnGravaItem");
  EXPECT_EQ(Linhas(*D), "L3=3");
  auto Nova = Lotes(601);
  TManLoteProduto G(nullptr, false, *Nova, 3, "S", 601, "FK_LANCAMENTOESTOQUE", 7, 31);
  G.Show();
  Lote(G, "L3", 2);
  EXPECT_EQ(Roteiro.Textos().back(), "Saldo do Lote insuficiente.");
}

// An entry is offered what is left whatever the balance; "C&ancela" asks,
// and on "Sim" the caller's rows return to where they were; read-only
// closes without asking.
TEST_F(ManLoteProduto, EntradaECancelamento) {
  auto D = Lotes(500);
  {
    TManLoteProduto F(nullptr, false, *D, 5, "E", 500, "FK_LANCAMENTOESTOQUE", 7, 31);
    F.Show();
    Lote(F, "L4");
    EXPECT_EQ(Linhas(*D), "L3=2 L4=3");
    Roteiro.Responde("Não");
    F.BtnCancela->Click();
    EXPECT_EQ(F.ModalResult(), mrNone);
    Roteiro.Responde("Sim");
    F.BtnCancela->Click();
    EXPECT_EQ(F.ModalResult(), mrCancel);
    EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Cancela a operação ?", "Cancela a operação ?"}));
  }
  EXPECT_EQ(Linhas(*D), "L3=2");
  // Through the opening routine, closed by the close box after a change.
  Janelas.QuandoAbrir([this](TCustomForm& Form) {
    auto& F = dynamic_cast<TManLoteProduto&>(Form);
    Lote(F, "L4");
    Roteiro.Responde("Sim");
    F.Close();
  });
  EXPECT_FALSE(AbreManLoteProduto(nullptr, false, *D, 5, "E", 500, "FK_LANCAMENTOESTOQUE", 7, 31));
  EXPECT_EQ(Roteiro.Textos().back(), "Cancela a operação ?");
  EXPECT_EQ(Linhas(*D), "L3=2");
  const size_t Perguntas = Roteiro.Textos().size();
  TManLoteProduto F(nullptr, true, *D, 5, "E", 500, "FK_LANCAMENTOESTOQUE", 7, 31);
  EXPECT_FALSE(F.BtnConfirma->Visible());
  EXPECT_EQ(F.BtnCancela->Caption(), "Fechar");
  F.BtnCancela->Click();
  EXPECT_EQ(F.ModalResult(), mrCancel);
  EXPECT_EQ(Roteiro.Textos().size(), Perguntas);
}

// A line of 3 takes exactly three different active serials.
TEST_F(ManLoteProduto, NumerosDeSerie) {
  auto D = std::make_unique<TKvClientDataSet>();
  Sessao.LeDataSet(*D,
                   "select M.PK, M.FK_EMPRESAS, M.FK_GRADEPRODUTO, M.FK_LANCAMENTOESTOQUE,"
                   " M.FK_NUMEROSERIEPRODUTO, N.NUMEROSERIE from MOVTONUMEROSERIEPRODUTO M left join"
                   " NUMEROSERIEPRODUTO N on N.PK = M.FK_NUMEROSERIEPRODUTO where M.FK_LANCAMENTOESTOQUE = 600");
  ChavesNovas(*D);
  TManNumeroSerieProduto F(nullptr, false, *D, 3, 600, "FK_LANCAMENTOESTOQUE", 31);
  F.Show();
  const auto Serie = [&](const char* Numero) {
    Inclui(F);
    F.DBLCNumeroSerie->AtribuiTextoELocaliza(Numero);
    F.DBLCNumeroSerie->OnExit(F.DBLCNumeroSerie);
    Clica(F, "BtnGravaItem");
  };
  Clica(F, "BtnInclue");
  F.DBLCNumeroSerie->ClickBtnConsulta();
  std::string Oferecidos;
  for (F.DBLCNumeroSerie->Dados().First(); !F.DBLCNumeroSerie->Dados().Eof(); F.DBLCNumeroSerie->Dados().Next())
    Oferecidos += F.DBLCNumeroSerie->Dados().FieldByName("NUMEROSERIE").AsString();
  if (F.DBLCNumeroSerie->Lista() && F.DBLCNumeroSerie->Lista()->Visible()) F.DBLCNumeroSerie->Lista()->Close();
  EXPECT_EQ(Oferecidos, "S1S2S3");
  Clica(F, "BtnCancelaItem");
  Serie("S1");
  Serie("S1");
  EXPECT_EQ(Roteiro.Textos().back(), "Código repetido !!!");
  Clica(F, "BtnCancelaItem");
  F.Confirma();
  EXPECT_EQ(Roteiro.Textos().back(), "Total dos Números de Série diferente da quantidade do Lançamento.");
  Serie("S2");
  Serie("S3");
  EXPECT_EQ(D->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(F.EdTotal->Text(), "3");
  EXPECT_EQ(D->FieldByName("FK_GRADEPRODUTO").AsInteger(), 31);
  EXPECT_EQ(D->FieldByName("FK_EMPRESAS").AsInteger(), 1);
  EXPECT_EQ(D->FieldByName("NUMEROSERIE").AsString(), "S3");
  Clica(F, "BtnInclue");
  EXPECT_EQ(Roteiro.Textos().back(), "Total dos Números de Série é igual a quantidade do lançamento do estoque");
  F.Confirma();
  EXPECT_EQ(F.ModalResult(), mrOk);
}

}  // namespace
