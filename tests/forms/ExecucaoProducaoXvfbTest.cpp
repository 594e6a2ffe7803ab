// The execution of the demonstration's order walked on the Qt windows: its
// inputs issued and the phase put in production, a posting of the whole
// order with scrap typed and saved finished by keys and clicks, the stock
// entering the brackets and issuing the inputs; then the phase's input lines
// and the employee's postings shown on their screens.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/producao/CadProducaoEfetuada.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Fixture that adds the demonstration data to the Qt window tests and finds its order and phase by
// code. Status reads the phase's state from the database, which lets the test wait for a save to
// arrive there instead of trusting the screen.
class ExecucaoProducaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.CarregaDemonstracao();
  }
  // The key is looked up because only the code is known beforehand. std::stoi throws if the query
  // gives back no number, so a missing order stops the test here.
  int Ordem() { return std::stoi(Sessao.Valor("select PK from ORDEMPRODUCAO where FK_EMPRESAS = 1 and CODIGO = 1")); }
  int Fase() {
    return std::stoi(Sessao.Valor("select F.PK from FASESORDEMPRODUCAO F join ORDEMPRODUCAO O on O.PK = F.FK_ORDEMPRODUCAO"
                                  " where O.FK_EMPRESAS = 1 and O.CODIGO = 1 and F.CODIGO = 1"));
  }
  // Queries afresh at each call, so it can be polled inside Espera.
  std::string Status() { return Sessao.Valor("select FK_STATUSFASEPRODUCAO from FASESORDEMPRODUCAO where PK = " + std::to_string(Fase())); }
  // ASSERT_NE needs a void function and leaves only this helper; the failure is still recorded
  // against the test, with the control's name.
  void Clica(TTelaGenerica& Forma, const std::string& Nome) {
    QWidget* W = Widget(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
  }
};

TEST_F(ExecucaoProducaoXvfb, InsumosBaixadosEProducaoApontada) {
  {
    auto Baixa = Abre("TCadInicioProducao");
    Preenche(*Baixa, "DBLCFK_OrdemProducao", "1");
    Preenche(*Baixa, "DBLCFK_FasesOrdemProducao", "1");
    Clica(*Baixa, "BtnPesquisa");
    // Qt ignores clicks on a disabled widget, so the click has to wait until the search has
    // enabled the button.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Widget(*Baixa, "BtnConfirma")->isEnabled(); }));
    Clica(*Baixa, "BtnConfirma");
    // Waiting on the stored status, before the window closes, ensures that the count of issued
    // inputs below reads finished work.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Status() == "2"; }));
    Baixa->Close();
  }
  EXPECT_EQ(Sessao.Valor("select count(*) || ' ' || cast(sum(QUANTIDADE) as numeric(18,3)) from INSUMOSCONSUMIDOS"),
            "2 400.000");

  // Built through the class's factory and kept by its concrete type, as the test calls
  // IniciaAoMostrar and ProducaoFinalizada on it. The unique_ptr owns the form to the end of the
  // test.
  std::unique_ptr<TCadProducaoEfetuada> Forma(
      dynamic_cast<TCadProducaoEfetuada*>(TelaDaClasse("TCadProducaoEfetuada").Fabrica(nullptr)));
  ASSERT_TRUE(Forma->Abre(0));
  // Order and phase are handed over before Show; typing starts only once the dataset has reached
  // insert state.
  Forma->IniciaAoMostrar(Ordem(), Fase(), 0);
  Forma->Show();
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  // Typed as bare digits; 0800 is read back from the table as 08:00:00.0000.
  Preenche(*Forma, "DBEDHoraInicio", "0800");
  Preenche(*Forma, "DBEDHoraTermino", "1130");
  Preenche(*Forma, "DBEDQuantidadeProduzida", "100");
  MostraAba(*Forma, "TabRefugos");
  Clica(*Forma, "BtnInclueRefugos");
  Preenche(*Forma, "DBLCFK_MotivoRefugoRefugos", "1");
  Preenche(*Forma, "DBEDQuantidadeRefugos", "2");
  Clica(*Forma, "BtnGravaRefugos");
  // The row must be counted in the dataset before the cancel button is pressed, or the cancel
  // could come ahead of the save.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSetPorNome("cdsRefugoProducao")->RecordCount() == 1; }));
  Clica(*Forma, "BtnCancelaRefugos");
  MostraAba(*Forma, "TabFuncionarios");
  Clica(*Forma, "BtnInclueFuncionarios");
  Preenche(*Forma, "DBLCFK_FuncionariosFuncionarios", "1");
  Clica(*Forma, "BtnGravaFuncionarios");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSetPorNome("cdsFuncionariosApontamento")->RecordCount() == 1; }));
  Clica(*Forma, "BtnCancelaFuncionarios");
  Clica(*Forma, "CKProducaoFinalizada");
  // The shortcut further down saves what the form holds, so the finished mark must have taken
  // effect first.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->ProducaoFinalizada(); }));
  MostraAba(*Forma, "TabInsumos");
  // The condition never holds, so the full 300 limit runs out while the window paints; the false
  // result is expected and ignored.
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadProducaoEfetuada.png");
  // Saves by Alt+G instead of a click; the status reaching 4 shows that the keys did their work.
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Status() == "4"; }));
  // In SQL, joining text with a null gives null, so a missing time or scrap row would spoil the
  // whole string and fail the comparison.
  EXPECT_EQ(Sessao.Valor("select cast(A.QUANTIDADEPRODUZIDA as numeric(18,3)) || ' ' || A.HORAINICIO || ' ' ||"
                         " A.HORATERMINO || ' ' || (select cast(sum(R.QUANTIDADE) as numeric(18,3)) from REFUGOPRODUCAO R"
                         " where R.FK_APONTAMENTOPRODUCAO = A.PK) from APONTAMENTOPRODUCAO A"),
            "100.000 08:00:00.0000 11:30:00.0000 2.000");
  // The brackets entered and the inputs issued, one movement each.
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE where FK_APONTAMENTOPRODUCAO is not null"), "1");
  // Two movements for the two input lines counted after the issue: finishing the phase issues each
  // line once.
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE where FK_INSUMOSCONSUMIDOS is not null"), "2");
  Forma->Close();

  auto Insumos = Abre("TCadInsumosConsumidosOP");
  Preenche(*Insumos, "DBLCOrdemProducao", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Insumos->DataSet().Active(); }));
  EXPECT_EQ(Insumos->DataSet().RecordCount(), 2);
  // The window painted before its picture.
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadInsumosConsumidosOP.png");
  Insumos->Close();

  // The employee's postings: the one just saved.
  auto PorFuncionario = Abre("TSelApontamentoProducaoPorFuncionario");
  Preenche(*PorFuncionario, "DBLCFK_Funcionarios", "1");
  Clica(*PorFuncionario, "BtnConfirma");
  // The cast gives null both when no component has this name and when it is not a grid, so one
  // check covers both cases.
  auto* Grade = dynamic_cast<TKvDbGrid*>(PorFuncionario->FindComponent("DBGApontamentos"));
  ASSERT_NE(Grade, nullptr);
  // A reference to the grid's own dataset, valid only while the window exists; it is read before
  // the window closes.
  TClientDataSet& Lista = *Grade->DataSource()->DataSet();
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Lista.Active(); }));
  EXPECT_EQ(Lista.RecordCount(), 1);
  // The first eight characters, the date part, are skipped because the day isn't fixed here; what
  // remains is the start time typed as 0800.
  EXPECT_EQ(Lista.FieldByName("CalcDataHoraInicio").AsString().substr(8), " - 08:00");
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/SelApontamentoProducaoPorFuncionario.png");
  PorFuncionario->Close();
}

}  // namespace
