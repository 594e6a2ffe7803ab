// The production posting of a phase over a real database, driven through its
// controls: the used quantities and the adjustments they make, the phase
// status each save and deletion leaves, the checks of serial numbers and
// lots at the quantity decimals, an adjustment refused by the stock leaving
// the phase as it was, the posting started with an employee, the times.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/producao/CadProducaoEfetuada.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Quantity decimals 3; the raw-material operations 1 on stock 1; order 800
// (code 80) of 10 MESA, its phase 801 (code 1) in production with the input
// line of 10 CHAPA and the posting 821 of 4, 05/03/2026 to 06/03/2026;
// employees ANA and BRUNO.
const std::vector<std::string> CadastroApontamento{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 2)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'MP')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (1, 1, 1, 'MP', 'S', 1, 'S', 'A')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_OPFISESTSAIDAMP, FK_OPFISESTENTRADAMP, USAPROGRAMACAOPORFASE)"
    " values (1, 1, 1, 1, 'N')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE) values (21, 1, 'P01', 'MESA', 'S', 'S', 5, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE)"
    " values (22, 1, 'P02', 'CHAPA', 'S', 5, 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'P01', 'MESA', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (32, 22, 'P02', 'CHAPA', 'CHAPA', 'S')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, VALORCUSTOHORA) values (71, 1, 1, 'ANA', 20)",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, VALORCUSTOHORA) values (72, 1, 2, 'BRUNO', 30)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO, PRODUCAOINTERNA, MATERIAPRIMACLIENTE) values (800, 1, 80, '2026-03-01', 31, 'MESA', 10,"
    " 1, 'S', 'N')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (801, 800, 2, 1)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_GRADEPRODUTO, FK_FASESORDEMPRODUCAO, QUANTIDADE, ENTRADASAIDA, AJUSTE, DATA)"
    " values (811, 32, 801, 10, 'S', 'N', '2026-03-02')"};

// Kept apart from the common data because one test needs the phase without postings; the others
// insert it themselves.
const std::string Apontamento821 =
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, DATATERMINO, QUANTIDADEPRODUZIDA)"
    " values (821, 801, '2026-03-05', '2026-03-06', 4)";

// Fixture for the posting form of phase 801. Tests change rows by SQL, open the form with Abre,
// work its buttons by name, and then compare three things: the form's data sets, the messages
// shown, and the database read through Valor. Keeping these apart shows whether a change is only
// pending in the form or already saved.
class ProducaoEfetuadaTela : public ::testing::Test {
protected:
  ProducaoEfetuadaTela() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    Sessao.Executa(CadastroApontamento);
    // The products, the unit and company 1 all belong to group 1, so the environment has to point
    // to the same group.
    KvAmbiente().PkGrupoEmpresas = 1;
    // Has to follow the inserts, as the store's configuration row with its 3 quantity decimals is
    // one of them.
    RecarregaConfiguracaoLoja();
  }
  // Returns the form already shown and placed on the given order and phase; the caller owns it.
  // Both numbers are primary keys, 800 and 801, not the codes 80 and 1 that a user types. Zeros
  // open the form without an order.
  std::unique_ptr<TCadProducaoEfetuada> Abre(int Ordem, int Fase) {
    // Loaded again because a test may have written to the database since SetUp.
    RecarregaConfiguracaoLoja();
    // Made through the class registry, as the program opens it by name, and without an owner, so
    // that the unique_ptr alone deletes it.
    std::unique_ptr<TCadProducaoEfetuada> Tela(
        dynamic_cast<TCadProducaoEfetuada*>(TelaDaClasse("TCadProducaoEfetuada").Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    // Comes last: the form must be open and visible before it is placed on an order.
    Tela->Inicia(Ordem, Fase, 0);
    return Tela;
  }
  static void Clica(TCadProducaoEfetuada& Tela, const std::string& Nome) { Driver::Clica(ControleDoForm(Tela, Nome)); }
  // The current input's used quantity typed in its dialog.
  void Utiliza(TCadProducaoEfetuada& Tela, const char* Texto) {
    // The answer is registered before the click, because the click is what opens the dialog. The
    // handler types the text and confirms; the quantity goes to whichever input line is current,
    // so callers position Insumos first.
    Janelas.QuandoAbrir([Texto](TCustomForm& Form) {
      Driver::Digita(Texto);
      Driver::Clica(*dynamic_cast<TAlteraValor&>(Form).BtnConfirma);
    });
    Clica(Tela, "BtnAlteraQtdeUtilizada");
  }
  // The adjustments as "direction quantity date".
  static std::vector<std::string> Ajustes(TCadProducaoEfetuada& Tela) {
    std::vector<std::string> L;
    TKvClientDataSet& A = Tela.Ajustes();
    // Walks the form's own data set, not a copy, and leaves its cursor at the end. Quantities are
    // brought to 3 decimals with a point, so a typed 7,5 against a planned 10 reads "E 2.500".
    for (A.First(); !A.Eof(); A.Next())
      L.push_back(A.FieldByName("ENTRADASAIDA").AsString() + " " +
                  A.FieldByName("QUANTIDADE").AsBCD().ComEscala(3).ParaTexto() + " " +
                  FormatDateTime("dd/mm/yyyy", A.FieldByName("DATA").AsDateTime()));
    return L;
  }
  static std::string Utilizada(TCadProducaoEfetuada& Tela) {
    // Moves the inputs' cursor to the first line, which is the only one in this data: CHAPA,
    // planned 10. The calculated field is the planned quantity plus exits less returns, for
    // example 10 + 2 = 12 or 10 - 2,5 = 7,5.
    Tela.Insumos().First();
    return Tela.Insumos().FieldByName("CalcQtdeUtilizada").AsBCD().ComEscala(3).ParaTexto();
  }
  // Returns only the messages shown since the previous call and marks them as seen. With one
  // message already returned and two recorded, it gives the second alone, so each step of a test
  // is checked without the leftovers of earlier ones.
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }
  // First column of the first row; a query without rows throws at the call to at instead of giving
  // an empty text.
  std::string Valor(const std::string& Sql) { return Sessao.Linhas(Sql).at(0).at(0); }
  // Read from the database, so a status changed only in the form does not count.
  std::string StatusFase() { return Valor("select FK_STATUSFASEPRODUCAO from FASESORDEMPRODUCAO where PK = 801"); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  // How many of the script's messages Mensagens has already returned; it only grows.
  size_t FVistas = 0;
};

// A named empty list, for comparisons and for the conditional expression in the times test, where
// both sides need the same type.
const std::vector<std::string> Nenhuma;

// Planned 10: typing 12 makes an exit of 2, 7,5 a return of 2,5 and 10 takes
// the adjustment away; it is dated by the posting's end, and a new end date
// moves it; saved finished, the phase goes to 4 with the adjustment.
TEST_F(ProducaoEfetuadaTela, QuantidadeUtilizadaFazOAjuste) {
  Sessao.Executa({Apontamento821});
  auto Tela = Abre(800, 801);
  EXPECT_EQ(Utilizada(*Tela), "10.000");
  Clica(*Tela, "BtnAltera");
  // Being in edit is not enough: the used quantity can be changed only once the phase is marked as
  // finished, which the next click does.
  EXPECT_FALSE(ControleDoForm(*Tela, "BtnAlteraQtdeUtilizada").Enabled());
  Clica(*Tela, "CKProducaoFinalizada");
  ASSERT_TRUE(Tela->ProducaoFinalizada());
  // The cases run on one open form, each starting from the adjustment the one before left: an exit
  // turns into a return, the return disappears, and a new exit is made. The last case repeats 12
  // so that there is an adjustment to move and save afterwards.
  const struct {
    const char* Digitado;
    std::vector<std::string> Ajustes;
    const char* Utilizada;
  } Casos[] = {{"12", {"S 2.000 06/03/2026"}, "12.000"},
               {"7,5", {"E 2.500 06/03/2026"}, "7.500"},
               {"10", {}, "10.000"},
               {"12", {"S 2.000 06/03/2026"}, "12.000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    // The dialog acts on the current input, so the cursor is put back on CHAPA before each case.
    Tela->Insumos().First();
    Utiliza(*Tela, C.Digitado);
    EXPECT_EQ(Ajustes(*Tela), C.Ajustes);
    EXPECT_EQ(Utilizada(*Tela), C.Utilizada);
  }
  // The date is typed as digits only. The pending exit was dated 06/03/2026 and must follow the
  // new end before anything is saved.
  DigitaNoForm(*Tela, "DBEDDataTermino", "09032026", "DBEDHoraTermino");
  EXPECT_EQ(Ajustes(*Tela), std::vector<std::string>{"S 2.000 09/03/2026"});
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), Nenhuma);
  EXPECT_EQ(StatusFase(), "4");
  EXPECT_EQ(Valor("select ENTRADASAIDA || ' ' || cast(QUANTIDADE as numeric(18,3)) || ' ' || DATA"
                  " from INSUMOSCONSUMIDOS where AJUSTE = 'S'"),
            "S 2.000 2026-03-09");
  // After the save the form still adds the adjustment to the plan, 10 + 2, and does not count it
  // twice or drop it.
  EXPECT_EQ(Utilizada(*Tela), "12.000");
}

// Saved finished the phase is 4, saved otherwise 2 (also from 4); a posting
// deleted from a finished phase reopens it and takes every adjustment.
TEST_F(ProducaoEfetuadaTela, StatusDaFasePelaGravacaoEExclusao) {
  Sessao.Executa({Apontamento821});
  // Status in the database before opening, whether the box is checked at the save, and the status
  // expected after it. The four rows cover both statuses with both choices.
  const struct {
    const char* Antes;
    bool Marca;
    const char* Depois;
  } Casos[] = {{"2", true, "4"}, {"2", false, "2"}, {"4", false, "2"}, {"4", true, "4"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Antes) + (C.Marca ? " marcada" : ""));
    Sessao.Executa({std::string("update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = ") + C.Antes + " where PK = 801"});
    auto Tela = Abre(800, 801);
    Clica(*Tela, "BtnAltera");
    // The box opens according to the status, checked for 4 and clear for 2. A click toggles it, so
    // it is clicked only when it differs from the case.
    if (Tela->ProducaoFinalizada() != C.Marca) Clica(*Tela, "CKProducaoFinalizada");
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Mensagens(), Nenhuma);
    EXPECT_EQ(StatusFase(), C.Depois);
    EXPECT_EQ(Tela->ProducaoFinalizada(), C.Marca);
  }
  // Builds on the last case, which left the phase at 4. Adds a second posting of 6 and an
  // adjustment dated 06/03, before the start of that posting, to show that the deletion takes
  // adjustments whatever their date.
  Sessao.Executa({"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
                  " values (822, 801, '2026-03-07', 6)",
                  "insert into INSUMOSCONSUMIDOS (PK, FK_GRADEPRODUTO, FK_FASESORDEMPRODUCAO, QUANTIDADE, ENTRADASAIDA,"
                  " AJUSTE, DATA) values (812, 32, 801, 1, 'S', 'S', '2026-03-06')"});
  auto Tela = Abre(800, 801);
  // Puts the cursor on posting 822, since the delete button acts on the current record and 821 has
  // to remain.
  Tela->DataSet().Locate("PK", {TValor::Inteiro32(822)}, 0);
  // The answer must be queued before the click that asks for it.
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnExclue");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Confirma Exclusão"});
  EXPECT_EQ(StatusFase(), "2");
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS where AJUSTE = 'S'"), "0");
  // Only 821 is left, both here and in the form's data set on the next line.
  EXPECT_EQ(Valor("select count(*) from APONTAMENTOPRODUCAO"), "1");
  EXPECT_EQ(Tela->DataSet().RecordCount(), 1);
  EXPECT_FALSE(Tela->ProducaoFinalizada());
}

// Un-checked while changing, every adjustment of the phase goes before the save.
TEST_F(ProducaoEfetuadaTela, DesmarcarApagaOsAjustes) {
  Sessao.Executa({Apontamento821, "update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = 4 where PK = 801",
                  "insert into INSUMOSCONSUMIDOS (PK, FK_GRADEPRODUTO, FK_FASESORDEMPRODUCAO, QUANTIDADE, ENTRADASAIDA,"
                  " AJUSTE, DATA) values (812, 32, 801, 2, 'E', 'S', '2026-03-06')"});
  auto Tela = Abre(800, 801);
  // The return of 2 already in the database is taken from the plan on opening: 10 - 2 = 8.
  EXPECT_EQ(Utilizada(*Tela), "8.000");
  Clica(*Tela, "BtnAltera");
  ASSERT_TRUE(Tela->ProducaoFinalizada());
  Clica(*Tela, "CKProducaoFinalizada");
  // The adjustment leaves the form's data set at the click, and the used quantity is back to the
  // planned 10, with the save still to come.
  EXPECT_EQ(Ajustes(*Tela), std::vector<std::string>{});
  EXPECT_EQ(Utilizada(*Tela), "10.000");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), Nenhuma);
  EXPECT_EQ(StatusFase(), "2");
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS where AJUSTE = 'S'"), "0");
}

// The lots of a return of 2,5 checked at 3 decimals: 2,4999 passes, 2,49 is
// refused and nothing is saved.
TEST_F(ProducaoEfetuadaTela, LotesDoAjusteNasCasasDecimais) {
  // CHAPA is put under stock and lot control, which the common data leaves off, and the return
  // gets one lot movement, 851. The cases vary the quantity of that movement and leave the return
  // at 2,5.
  Sessao.Executa({Apontamento821, "update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = 4 where PK = 801",
                  "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 22",
                  "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 32, 'L1')",
                  "insert into INSUMOSCONSUMIDOS (PK, FK_GRADEPRODUTO, FK_FASESORDEMPRODUCAO, QUANTIDADE, ENTRADASAIDA,"
                  " AJUSTE, DATA, PRECOCUSTO) values (812, 32, 801, 2.5, 'E', 'S', '2026-03-06', 1)",
                  "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_INSUMOSCONSUMIDOS, FK_ESTOQUE, QUANTIDADE,"
                  " ENTRADASAIDA, ORDEMLANCAMENTO) values (851, 41, 812, 1, 2.4999, 'E', 1)"});
  // At 3 decimals 2,4999 becomes 2,500 and equals the return, while 2,49 becomes 2,490 and does
  // not. Comparing the raw values would refuse the first as well.
  const struct {
    const char* Lote;
    std::vector<std::string> Mensagens;
    const char* Status;
  } Casos[] = {{"2.4999", {}, "4"}, {"2.49", {"Quantidade dos Lotes diferente da Quantidade do Item."}, "2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lote);
    Sessao.Executa({std::string("update MOVTOLOTEPRODUTO set QUANTIDADE = ") + C.Lote + " where PK = 851",
                    "update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = 2 where PK = 801",
                    "update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = 4 where PK = 801"});
    auto Tela = Abre(800, 801);
    Clica(*Tela, "BtnAltera");
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Mensagens(), C.Mensagens);
    // Mode 0 means the save went through and the form left the edit; mode 2 means it is still
    // changing the record.
    EXPECT_EQ(Tela->Barra().Modo(), C.Mensagens.empty() ? 0 : 2);
    if (!C.Mensagens.empty()) Sessao.Executa({"update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = 2 where PK = 801"});
    EXPECT_EQ(StatusFase(), C.Status);
  }
}

// A return of 2 under lot and serial control: one serial number is refused
// once its lots match; lots that do not match are told first, alone.
TEST_F(ProducaoEfetuadaTela, NumerosSerieDoAjusteDepoisDosLotes) {
  // The return of 2 starts with a lot movement of 1 and a single serial number, C1, so both checks
  // have something to refuse.
  Sessao.Executa({Apontamento821, "update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = 4 where PK = 801",
                  "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S', CONTROLANUMEROSERIE = 'S'"
                  " where PK = 22",
                  "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 32, 'L1')",
                  "insert into INSUMOSCONSUMIDOS (PK, FK_GRADEPRODUTO, FK_FASESORDEMPRODUCAO, QUANTIDADE, ENTRADASAIDA,"
                  " AJUSTE, DATA, PRECOCUSTO) values (812, 32, 801, 2, 'E', 'S', '2026-03-06', 1)",
                  "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_INSUMOSCONSUMIDOS, FK_ESTOQUE, QUANTIDADE,"
                  " ENTRADASAIDA, ORDEMLANCAMENTO) values (851, 41, 812, 1, 1, 'E', 1)",
                  "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO)"
                  " values (861, 1, 32, 'C1', 'S')",
                  "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_INSUMOSCONSUMIDOS,"
                  " FK_NUMEROSERIEPRODUTO) values (871, 1, 32, 812, 861)"});
  // With a lot of 1 both counts are wrong, 1 against 2, and only the lots' message may appear.
  // With a lot of 2 the lots match and the one serial number is what remains to refuse.
  const struct {
    const char* Lote;
    const char* Mensagem;
  } Casos[] = {{"1", "Quantidade dos Lotes diferente da Quantidade do Item."},
               {"2", "Quantidade dos Número Séries diferente da Quantidade do Item."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lote);
    Sessao.Executa({std::string("update MOVTOLOTEPRODUTO set QUANTIDADE = ") + C.Lote + " where PK = 851"});
    // A new form for each case, so that it reads the lot quantity just written; the one before,
    // left in edit by the refusal, is destroyed at the end of its turn.
    auto Tela = Abre(800, 801);
    Clica(*Tela, "BtnAltera");
    Tela->Insumos().First();
    EXPECT_TRUE(ControleDoForm(*Tela, "BtnNumeroSerie").Enabled());
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{C.Mensagem});
    EXPECT_EQ(Tela->Barra().Modo(), 2);
    EXPECT_EQ(StatusFase(), "4");
  }
}

// A product under serial control posted as 4 with 3 serial numbers is refused.
TEST_F(ProducaoEfetuadaTela, NumerosSerieDaQuantidadeProduzida) {
  Sessao.Executa({Apontamento821, "update PRODUTOS set CONTROLANUMEROSERIE = 'S' where PK = 21"});
  // Makes serial numbers S1 to S3 with keys 861 to 863, each tied to posting 821 by a movement
  // with keys 871 to 873.
  for (int I = 1; I <= 3; ++I)
    Sessao.Executa({"insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (" +
                        std::to_string(860 + I) + ", 1, 31, 'S" + std::to_string(I) + "', 'S')",
                    "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_APONTAMENTOPRODUCAO,"
                    " FK_NUMEROSERIEPRODUTO) values (" +
                        std::to_string(870 + I) + ", 1, 31, 821, " + std::to_string(860 + I) + ")"});
  auto Tela = Abre(800, 801);
  EXPECT_TRUE(ControleDoForm(*Tela, "BtnNumerosSerieProduzidos").Enabled());
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Quantidade dos Número Séries diferente da Quantidade Produzida."});
  EXPECT_EQ(Tela->Barra().Modo(), 2);
  // The form is still in edit after the refusal, so the quantity is corrected without clicking
  // BtnAltera again. Lowered to 3, it equals the three serial numbers and the save passes.
  DigitaNoForm(*Tela, "DBEDQuantidadeProduzida", "3", "DBEDObservacao");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), Nenhuma);
  EXPECT_EQ(Valor("select cast(QUANTIDADEPRODUZIDA as numeric(18,3)) from APONTAMENTOPRODUCAO"), "3.000");
}

// A return the stock refuses (no raw-material entry operation) leaves the
// phase's status in the database and the posting in edit; configured, the
// same save goes through with its adjustment.
TEST_F(ProducaoEfetuadaTela, AjusteRecusadoMantemAFase) {
  // Stock control has to be on for the adjustment to need a stock operation. Only the entry
  // operation is removed, because typing 7,5 against 10 makes a return, which is an entry.
  Sessao.Executa({Apontamento821, "update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 22",
                  "update CONFIGURACAOPCP set FK_OPFISESTENTRADAMP = null"});
  auto Tela = Abre(800, 801);
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "CKProducaoFinalizada");
  Tela->Insumos().First();
  Utiliza(*Tela, "7,5");
  Clica(*Tela, "BtnGrava");
  const std::vector<std::string> Recusa = Mensagens();
  // Stops the test unless there is exactly one message, as the next line reads the first element.
  ASSERT_EQ(Recusa.size(), 1u);
  EXPECT_NE(Recusa[0].find("Configure a"), std::string::npos) << Recusa[0];
  // The status and the adjustment go together: with the adjustment refused, the phase must not be
  // left as finished in the database.
  EXPECT_EQ(StatusFase(), "2");
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS where AJUSTE = 'S'"), "0");
  EXPECT_EQ(Tela->Barra().Modo(), 2);
  // The refused return is still pending in the form, so the user can save again without typing it
  // a second time.
  EXPECT_EQ(Ajustes(*Tela), std::vector<std::string>{"E 2.500 06/03/2026"});
  // Written while the form stays open; the next save has to see the new configuration without the
  // form being reopened.
  Sessao.Executa({"update CONFIGURACAOPCP set FK_OPFISESTENTRADAMP = 1"});
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), Nenhuma);
  EXPECT_EQ(StatusFase(), "4");
  EXPECT_EQ(Valor("select ENTRADASAIDA || ' ' || cast(QUANTIDADE as numeric(18,3)) from INSUMOSCONSUMIDOS"
                  " where AJUSTE = 'S'"),
            "E 2.500");
}

// Opened by name on a phase without postings with an employee: a posting of
// today starts with that employee named; the same employee again is refused.
TEST_F(ProducaoEfetuadaTela, AbertaComFuncionarioIniciaOApontamento) {
  const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());
  std::vector<std::string> Vistos;
  // The named routine opens the form itself, so the test works on it from this handler, registered
  // beforehand. What it sees is collected in Vistos and compared after the routine returns.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadProducaoEfetuada&>(F);
    TKvClientDataSet& A = Tela.DataSet();
    // Taken before any typing: the mode and the dates show that the form began a new posting by
    // itself.
    Vistos = {std::to_string(Tela.Barra().Modo()), FormatDateTime("dd/mm/yyyy", A.FieldByName("DATAINICIO").AsDateTime()),
              FormatDateTime("dd/mm/yyyy", A.FieldByName("DATATERMINO").AsDateTime()),
              A.FieldByName("NOMESFUNCIONARIOS").AsString()};
    // The employees' controls sit on their own page, which is brought to the front before they are
    // used.
    auto& Pagina = dynamic_cast<TTabSheet&>(ControleDoForm(Tela, "TabFuncionarios"));
    Pagina.PageControl()->SetActivePage(&Pagina);
    Clica(Tela, "BtnInclueFuncionarios");
    // Code 1 is ANA, the employee of key 71 with whom the form was opened.
    DigitaNoForm(Tela, "DBLCFK_FuncionariosFuncionarios", "1", "DBEDDataFuncionarios");
    Clica(Tela, "BtnGravaFuncionarios");
    // An empty text stands in when no message came, so the later entries keep their places in the
    // list.
    Vistos.push_back(Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    Vistos.push_back(std::to_string(Tela.DataSetPorNome("cdsFuncionariosApontamento")->RecordCount()));
    // Answers the confirmation of the cancel. The refused employee line is abandoned first, so
    // that the posting can then be saved with ANA alone.
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancelaFuncionarios");
    DigitaNoForm(Tela, "DBEDQuantidadeProduzida", "4", "DBEDObservacao");
    Clica(Tela, "BtnGrava");
    Tela.Close();
  });
  // Order, phase and employee, in this sequence and as primary keys.
  AbreRotinaNomeada("AbreCadProducaoEfetuada", nullptr, std::vector<TValorRotina>{800, 801, 71});
  // Mode 1 is an inclusion. The final "1" is the count of employees after the refusal, still only
  // the one the form put there.
  EXPECT_EQ(Vistos, (std::vector<std::string>{"1", Hoje, Hoje, "ANA", "Código repetido !!!", "1"}));
  // Joins the saved posting to its phase and its employee in one line: employee 71, quantity 4,
  // and status 2 because the phase was not marked as finished.
  EXPECT_EQ(Valor("select F.FK_FUNCIONARIOS || ' ' || cast(A.QUANTIDADEPRODUZIDA as numeric(18,3)) || ' ' ||"
                  " A.FK_STATUSFASE from (select P.PK, P.QUANTIDADEPRODUZIDA, S.FK_STATUSFASEPRODUCAO as FK_STATUSFASE"
                  " from APONTAMENTOPRODUCAO P join FASESORDEMPRODUCAO S on S.PK = P.FK_FASESORDEMPRODUCAO) A"
                  " join FUNCIONARIOSAPONTAMENTO F on F.FK_APONTAMENTOPRODUCAO = A.PK"),
            "71 4.000 2");
}

// Times beyond 23:59 or 59 minutes are refused where typed; empty passes.
TEST_F(ProducaoEfetuadaTela, HorasDoApontamento) {
  Sessao.Executa({Apontamento821});
  auto Tela = Abre(800, 801);
  Clica(*Tela, "BtnAltera");
  // 2400 fails by its hour and 1260 by its minutes, while 2359 is the last time accepted.
  const struct {
    const char *Campo, *Texto;
    bool Recusada;
  } Casos[] = {{"DBEDHoraInicio", "2400", true},
               {"DBEDHoraInicio", "1260", true},
               {"DBEDHoraInicio", "", false},
               {"DBEDHoraTermino", "2359", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Campo) + " " + C.Texto);
    auto& Edit = dynamic_cast<TCustomEdit&>(ControleDoForm(*Tela, C.Campo));
    Driver::Clica(Edit);
    // The old text is selected and deleted first, so that the case with an empty text really
    // leaves the field empty and a refused time does not mix with the next one typed.
    Edit.SelectAll();
    Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(C.Texto);
    // Leaving the field is what triggers the check. A refused time keeps the focus in the field,
    // an accepted one lets it go, and the last check of the loop relies on that.
    Driver::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Mensagens(), C.Recusada ? std::vector<std::string>{"Hora inválida."} : Nenhuma);
    EXPECT_EQ(Tela->ActiveControl() == &Edit, C.Recusada);
  }
}

// Without an order there is nothing to post; choosing the order of a store
// that does not schedule by phase takes its phase 1 and its postings.
TEST_F(ProducaoEfetuadaTela, OrdemEscolhidaTomaAFaseUm) {
  Sessao.Executa({Apontamento821});
  auto Tela = Abre(0, 0);
  EXPECT_TRUE(Tela->DataSet().IsEmpty());
  // Here the order is typed by its code, 80, not its key. The store has USAPROGRAMACAOPORFASE =
  // 'N', so no phase is typed and the form has to find phase 801 by its code 1.
  DigitaNoForm(*Tela, "DBLCOrdemProducao", "80", "DBLCFaseOrdemProducao");
  ASSERT_TRUE(Tela->DataSet().Active());
  // The one record is posting 821, inserted above for phase 801.
  EXPECT_EQ(Tela->DataSet().RecordCount(), 1);
  EXPECT_EQ(dynamic_cast<TEdit&>(ControleDoForm(*Tela, "EdEmissao")).Text(), "01/03/2026");
  // The input line belongs to phase 801, so its planned 10 shows that the inputs were loaded along
  // with the postings.
  EXPECT_EQ(Utilizada(*Tela), "10.000");
}

}  // namespace
