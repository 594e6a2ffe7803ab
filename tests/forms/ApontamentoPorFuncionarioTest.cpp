// The postings of an employee over a real database, driven through the
// selection's controls: none for an employee without postings, the start
// dates bounding the list (ends included), a new posting opened with the
// employee and the list kept on its posting after one is opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/producao/CadProducaoEfetuada.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Order 800 (code 80) of 10 MESA, its phase 801 (code 1) of the phase type
// 41 MONTAGEM in production; ANA worked in the postings 821 (started
// 05/03/2026) and 822 (started 06/03/2026); BRUNO in none.
const std::vector<std::string> CadastroPorFuncionario{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 2)",
    "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (41, 1, 1, 'MONTAGEM')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_FASEPRODUCAOUNICA, USAPROGRAMACAOPORFASE) values (1, 1, 41, 'N')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE) values (21, 1, 'P01', 'MESA', 'S', 'S', 5, 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'P01', 'MESA', 'MESA', 'S')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, VALORCUSTOHORA) values (71, 1, 1, 'ANA', 20)",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, VALORCUSTOHORA) values (72, 1, 2, 'BRUNO', 30)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO, PRODUCAOINTERNA, MATERIAPRIMACLIENTE) values (800, 1, 80, '2026-03-01', 31, 'MESA', 10,"
    " 1, 'S', 'N')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO)"
    " values (801, 800, 41, 2, 1)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, DATATERMINO, QUANTIDADEPRODUZIDA)"
    " values (821, 801, '2026-03-05', '2026-03-05', 4)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, DATATERMINO, QUANTIDADEPRODUZIDA)"
    " values (822, 801, '2026-03-06', '2026-03-06', 6)",
    "insert into FUNCIONARIOSAPONTAMENTO (PK, FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA) values (831, 821, 71,"
    " '2026-03-05')",
    "insert into FUNCIONARIOSAPONTAMENTO (PK, FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA) values (832, 822, 71,"
    " '2026-03-06')"};

class ApontamentoPorFuncionarioTela : public ::testing::Test {
protected:
  ApontamentoPorFuncionarioTela() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    // The script inserts parents before children: order 800, its phase 801, the postings 821 and
    // 822, then the employee's rows 831 and 832. The store configuration is reloaded last because
    // its row comes from this script.
    Sessao.Executa(CadastroPorFuncionario);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TTelaGenerica> Abre() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TSelApontamentoProducaoPorFuncionario").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // The employee and the dates typed, then "Pesquisa"; the postings listed as "key start".
  std::vector<std::string> Pesquisa(TTelaGenerica& Tela, const char* Funcionario, const char* Inicial,
                                    const char* Final) {
    // Each call names the control that gets the focus next. The last one goes back to the
    // employee, so the final date has also been left when the search button is clicked. An empty
    // text leaves that bound open.
    DigitaNoForm(Tela, "DBLCFK_Funcionarios", Funcionario, "DBEDDataInicial");
    DigitaNoForm(Tela, "DBEDDataInicial", Inicial, "DBEDDataFinal");
    DigitaNoForm(Tela, "DBEDDataFinal", Final, "DBLCFK_Funcionarios");
    Driver::Clica(ControleDoForm(Tela, "BtnConfirma"));
    return Lista(Tela);
  }
  // Reaches the dataset through the grid's data source, so the tests read the same rows the user
  // sees. The reference cast throws if the grid is bound to another kind of dataset.
  static TKvClientDataSet& ApontamentosDe(TTelaGenerica& Tela) {
    auto* Grade = dynamic_cast<TKvDbGrid*>(Tela.FindComponent("DBGApontamentos"));
    return dynamic_cast<TKvClientDataSet&>(*Grade->DataSource()->DataSet());
  }
  // A dataset that is not open counts as an empty list. The scan leaves the cursor past the last
  // row, so a caller that needs a current row must locate it afterwards.
  static std::vector<std::string> Lista(TTelaGenerica& Tela) {
    std::vector<std::string> L;
    TKvClientDataSet& A = ApontamentosDe(Tela);
    if (!A.Active()) return L;
    for (A.First(); !A.Eof(); A.Next())
      L.push_back(A.FieldByName("PKAPONTAMENTOPRODUCAO").AsString() + " " +
                  A.FieldByName("CalcDataHoraInicio").AsString());
    return L;
  }
  // Returns just the texts added since the previous call. With two already seen and three now
  // recorded, it gives the third and moves FVistas to 3. This relies on the recorded list growing
  // and not being cleared in between.
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }

  // Members are destroyed in reverse order, so the session declared first outlives the window
  // driver and the message script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  size_t FVistas = 0;
};

// BRUNO has none; ANA's postings started within the dates, the final day
// included and the next one not; no dates list both.
TEST_F(ApontamentoPorFuncionarioTela, DatasDeInicioLimitamALista) {
  // Dates are typed as day, month and year without separators. With the final date 05032026,
  // posting 821 of that day is listed and 822 of the next day is not; with the initial date
  // 06032026 it is the other way round.
  const struct {
    const char *Funcionario, *Inicial, *Final;
    std::vector<std::string> Lista;
  } Casos[] = {{"2", "", "", {}},
               {"1", "01032026", "05032026", {"821 05/03/26 - 00:00"}},
               {"1", "06032026", "", {"822 06/03/26 - 00:00"}},
               {"1", "", "", {"821 05/03/26 - 00:00", "822 06/03/26 - 00:00"}}};
  // A new form is opened for each case, so no filter is carried over from the one before, and the
  // trace names the failing case by its three inputs.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Funcionario) + " " + C.Inicial + " " + C.Final);
    auto Tela = Abre();
    EXPECT_EQ(dynamic_cast<TCustomEdit&>(ControleDoForm(*Tela, "EdFK_OrdemProducao")).Text(),
              "Todas as Ordens de Produção");
    EXPECT_EQ(Pesquisa(*Tela, C.Funcionario, C.Inicial, C.Final), C.Lista);
    EXPECT_EQ(dynamic_cast<TCustomEdit&>(ControleDoForm(*Tela, "EdFK_FasesProducao")).Text(),
              "Todas as Fase de Produção");
    // No message may be shown, not even for employee 2, whose list is empty.
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    // After a search the employee can no longer be edited. Either the control or its panel being
    // disabled is enough to pass.
    EXPECT_FALSE(ControleDoForm(*Tela, "DBLCFK_Funcionarios").Enabled() && Tela->PanelDados().Enabled());
    // The first Escape after a search gives the filters back and leaves the form open, instead of
    // closing it.
    Driver::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_TRUE(Tela->PanelDados().Enabled());
    EXPECT_TRUE(Tela->Visible());
  }
}

// "Novo Apontamento" opens the posting form on the order's phase with the
// employee, whom a new posting there starts with; saved, the list shows it; "Ir Apontamento" returns to the same
// posting.
TEST_F(ApontamentoPorFuncionarioTela, NovoApontamentoComOFuncionario) {
  auto Tela = Abre();
  // The order is typed by its code, 80, not by its key, 800. The phase control just receives the
  // focus and stays blank; the order has a single phase, 801.
  DigitaNoForm(*Tela, "DBLCFK_OrdemProducao", "80", "DBLCFK_FasesProducao");
  Pesquisa(*Tela, "1", "", "");
  std::vector<std::string> Vistos;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Posting = dynamic_cast<TCadProducaoEfetuada&>(F);
    // Counted before the insertion: the form opens on the two postings the phase already has, 821
    // and 822.
    Vistos = {std::to_string(Posting.DataSet().RecordCount())};
    Driver::Clica(ControleDoForm(Posting, "BtnInclue"));
    // Read right after the insertion, before anything is typed, so the name can come from nowhere
    // but the employee the form was opened with.
    Vistos.push_back(Posting.DataSet().FieldByName("CalcNomesFuncionarios").AsString());
    DigitaNoForm(Posting, "DBEDQuantidadeProduzida", "2", "DBEDObservacao");
    Driver::Clica(ControleDoForm(Posting, "BtnGrava"));
    Posting.Close();
  });
  Driver::Clica(ControleDoForm(*Tela, "BtnNovoApontamento"));
  EXPECT_EQ(Vistos, (std::vector<std::string>{"2", "ANA"}));
  // The list has 821, 822 and the new posting without another search, so closing the posting form
  // must have refreshed it.
  EXPECT_EQ(Lista(*Tela).size(), 3u);
  TKvClientDataSet& A = ApontamentosDe(*Tela);
  // Lista left the cursor at the end, so a row has to be chosen again. 822 is not the first row,
  // which lets the check below tell a kept position from a refresh that went back to the top.
  ASSERT_TRUE(A.Locate("PKAPONTAMENTOPRODUCAO", {TValor::Inteiro32(822)}, 0));
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // The assignment replaces what the first handler collected; the count is now 3 because the
    // posting saved above is included.
    Vistos = {std::to_string(dynamic_cast<TCadProducaoEfetuada&>(F).DataSet().RecordCount())};
    F.Close();
  });
  Driver::Clica(ControleDoForm(*Tela, "BtnIrApontamento"));
  EXPECT_EQ(Vistos, std::vector<std::string>{"3"});
  EXPECT_EQ(A.FieldByName("PKAPONTAMENTOPRODUCAO").AsInteger(), 822);
  EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

}  // namespace
