// The customer form on an X server of its own as a clerk works it: Enter and
// the arrows from control to control, the toolbar's Alt keys, and the person
// kind chosen with the mouse and the keyboard, saved and read back.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class TecladoXvfb : public TTelasXvfb {
protected:
  QWidget* WidgetDoCampo(TTelaGenerica& Forma, const std::string& Campo) {
    TWinControl* C = Forma.ControleDoCampo(Campo);
    EXPECT_NE(C, nullptr) << Campo;
    return C ? Widget(*C) : nullptr;
  }
  // The control of the field has the focus in the model and on screen.
  void FocoEm(TTelaGenerica& Forma, const std::string& Campo) {
    TWinControl* C = Forma.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    EXPECT_EQ(Forma.ActiveControl(), C) << Campo;
    EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*C); })) << Campo;
  }
  // Alt+I, and the search before the insert confirmed without a document.
  void Inclui(TTelaGenerica& Forma) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                              [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma")); });
    UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(Forma.DataSet().State(), TDataSetState::dsInsert);
  }
  TKvDbRadioGroup& Pessoa(TTelaGenerica& Forma) {
    return dynamic_cast<TKvDbRadioGroup&>(*Forma.ControleDoCampo("PessoaJuridica"));
  }

};

TEST_F(TecladoXvfb, EnterSetasEAltIMovemEIncluem) {
  auto Forma = Abre("TCadClientes");
  Inclui(*Forma);
  UsuarioQt::Clica(WidgetDoCampo(*Forma, "Codigo"));
  UsuarioQt::Tecla(Qt::Key_Return);
  FocoEm(*Forma, "Nome");
  // A required field is filled before the focus leaves it forward.
  UsuarioQt::Digita("ANA");
  UsuarioQt::Tecla(Qt::Key_Down);
  FocoEm(*Forma, "DataCadastro");
  UsuarioQt::Tecla(Qt::Key_Up);
  FocoEm(*Forma, "Nome");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

TEST_F(TecladoXvfb, EmpresaPeloTecladoEMouseGravadaComCnpj) {
  auto Forma = Abre("TCadClientes");
  Inclui(*Forma);
  ASSERT_EQ(Forma->DataSet().FieldByName("PessoaJuridica").AsString(), "N");
  UsuarioQt::Clica(WidgetDoCampo(*Forma, "Codigo"));
  UsuarioQt::Digita("41");
  UsuarioQt::Tecla(Qt::Key_Return);
  UsuarioQt::Digita("EMPRESA DO TECLADO");
  UsuarioQt::Tecla(Qt::Key_Return);
  UsuarioQt::Clica(Widget(*Pessoa(*Forma).Botao(1)));
  EXPECT_EQ(Pessoa(*Forma).ItemIndex(), 1);
  UsuarioQt::Tecla(Qt::Key_Return);
  for (const char* Campo : {"CNPJ", "InscricaoEstadual", "InscricaoCCM"})
    EXPECT_TRUE(WidgetDoCampo(*Forma, Campo)->isEnabled()) << Campo;
  EXPECT_FALSE(WidgetDoCampo(*Forma, "CPF")->isEnabled());
  FocoEm(*Forma, "CNPJ");
  UsuarioQt::Digita("45997418000153");
  UsuarioQt::Tecla(Qt::Key_Return);
  // A check box's caption clicks its box.
  auto& Simples = dynamic_cast<TKvDbCheckBox&>(*Forma->ControleDoCampo("SimplesNacional"));
  ASSERT_FALSE(Simples.Checked());
  UsuarioQt::Clica(Widget(*Simples.Rotulo()));
  EXPECT_TRUE(Simples.Checked());
  // Saved, the next insert starts with its search: cancelled.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Cancela")); });
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(Sessao.Valor("select PESSOAJURIDICA || '|' || coalesce(CNPJ, '-') || '|' || coalesce(CPF, '-') || '|' ||"
                         " SIMPLESNACIONAL from ENTIDADES where NOME = 'EMPRESA DO TECLADO'"),
            "S|45.997.418/0001-53|-|S");
  Forma->Close();
}

TEST_F(TecladoXvfb, NaoNaTrocaDePessoaMantemOCpf) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO, CPF) values (101, 101, 'PESSOA QUE FICA', 'X', 'S', 'N',"
                  " 1, 1, 1, 1, '111.444.777-35')",
                  "insert into CLIENTES (FK_ENTIDADES, CONTRIBUINTEICMS) values (101, 'N')"});
  auto Forma = Abre("TCadClientes", 101);
  UsuarioQt::Tecla(Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(Forma->DataSet().State(), TDataSetState::dsEdit);
  UsuarioQt::Clica(Widget(*Pessoa(*Forma).Botao(1)));
  bool Perguntou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Confirma a troca"); },
                            [&](QWidget& J) {
                              Perguntou = true;
                              EXPECT_TRUE(UsuarioQt::Responde(J, QString::fromUtf8("Não")));
                            });
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_TRUE(Perguntou);
  // The form's window is active again once the question closes.
  EXPECT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
  EXPECT_EQ(Pessoa(*Forma).ItemIndex(), 0);
  EXPECT_TRUE(WidgetDoCampo(*Forma, "CPF")->isEnabled());
  EXPECT_FALSE(WidgetDoCampo(*Forma, "CNPJ")->isEnabled());
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(Forma->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Sessao.Valor("select PESSOAJURIDICA || '|' || coalesce(CPF, '-') from ENTIDADES where PK = 101"),
            "N|111.444.777-35");
  Forma->Close();
}

// Alt+P is the toolbar's "Primeiro", not the form's "&Pedidos".
TEST_F(TecladoXvfb, TeclasDaBarraAntesDasLetrasDosBotoes) {
  for (const int Pk : {111, 112})
    Sessao.Executa(
        {"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
         " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (" +
             std::to_string(Pk) + ", " + std::to_string(Pk) + ", 'CLIENTE " + std::to_string(Pk) +
             "', 'X', 'S', 'N', 1, 1, 1, 1)",
         "insert into CLIENTES (FK_ENTIDADES, CONTRIBUINTEICMS) values (" + std::to_string(Pk) + ", 'N')"});
  auto Forma = Abre("TCadClientes", 112);
  ASSERT_EQ(Forma->DataSet().Pk(), 112);
  // A window of the orders would be the button's: closed, so that the test goes on.
  bool Pedidos = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Consulta de Pedidos"); },
                            [&Pedidos](QWidget& J) {
                              Pedidos = true;
                              J.close();
                            });
  UsuarioQt::Tecla(Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().Pk() == 111; })) << Forma->DataSet().Pk();
  EXPECT_FALSE(Pedidos);
  EXPECT_EQ(Screen().ActiveForm(), Forma.get());
  Forma->Close();
}

}  // namespace
