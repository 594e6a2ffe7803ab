// The search by document before an insert, the code a new customer is
// numbered with and its address rows, worked by a user's keys and clicks
// through the Qt windows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/cadastros/PesqEntidadeCnpjCpf.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/SemJanela.h"
#include "server/dbadmin/AdministraBanco.h"
#include "server/dbadmin/DadosDemonstracao.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/TelasXvfb.h"

namespace {

bool MostraRotulo(QWidget& Janela, const QString& Texto) {
  for (QLabel* L : Janela.findChildren<QLabel*>())
    if (L->isVisible() && L->text() == Texto) return true;
  return false;
}

class CadastroEntidadesXvfb : public TTelasXvfb {
protected:
  void ClienteJuridico(const char* Valor) {
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set CLIENTEDEFAULTJURIDICO = '") + Valor + "'"});
    RecarregaConfiguracaoLoja();
  }
  // The search dialog open on the screen.
  TPesqEntidadeCnpjCpf& Pesquisa() {
    auto* D = dynamic_cast<TPesqEntidadeCnpjCpf*>(Screen().ActiveForm());
    EXPECT_NE(D, nullptr);
    return *D;
  }
  QWidget* Edit() { return UsuarioQt::Widget(Renderizador, *Pesquisa().EdCnpjCpf); }
  // Opens the search for the kind; Passos runs on its window while it is shown.
  bool AbrePesquisa(const std::string& Tipo, std::string& Documento, std::function<void(QWidget&)> Passos) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                              std::move(Passos));
    TDadosReceitaFederal Dados;
    bool TemPapel = false;
    int Pk = 0;
    return AbrePesqEntidadeCnpjCpf(nullptr, Tipo, Documento, Dados, TemPapel, Pk);
  }
  QWidget* Controle(TTelaGenerica& Forma, const std::string& Campo) {
    return UsuarioQt::Widget(Renderizador, *Forma.ControleDoCampo(Campo));
  }
  // A click on the control, then the text typed and the control left with Tab.
  void Preenche(QWidget* W, const QString& Texto) {
    UsuarioQt::Clica(W);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }

};

// The caption says the mode, and the digits fall into that mode's mask.
TEST_F(CadastroEntidadesXvfb, PesquisaAbreNaMascaraDaLegenda) {
  const struct {
    const char* Tipo;
    const char* ClienteJuridico;
    const char* Legenda;
    const char* Digitos;
    const char* Documento;
  } Casos[] = {
      {"F", "N", "C.N.P.J.", "11222333000181", "11.222.333/0001-81"},
      {"T", "N", "C.N.P.J.", "11222333000181", "11.222.333/0001-81"},
      {"C", "S", "C.N.P.J.", "11222333000181", "11.222.333/0001-81"},
      {"C", "N", "C.P.F.", "52998224725", "529.982.247-25"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + C.ClienteJuridico);
    ClienteJuridico(C.ClienteJuridico);
    std::string Documento;
    const bool Confirmado = AbrePesquisa(C.Tipo, Documento, [&](QWidget& J) {
      EXPECT_TRUE(MostraRotulo(J, C.Legenda));
      EXPECT_FALSE(MostraRotulo(J, std::string(C.Legenda) == "C.P.F." ? "C.N.P.J." : "C.P.F."));
      UsuarioQt::Clica(Edit());
      UsuarioQt::Digita(C.Digitos);
      EXPECT_EQ(TextoDoEdit(Edit()).toStdString(), C.Documento);
      EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma"));
    });
    EXPECT_TRUE(Confirmado);
    EXPECT_EQ(Documento, C.Documento);
  }
}

// 9 and Enter switch the edit to the other document and keep the dialog open.
TEST_F(CadastroEntidadesXvfb, NoveEEnterTrocaODocumento) {
  std::string Documento;
  const bool Confirmado = AbrePesquisa("F", Documento, [&](QWidget& J) {
    UsuarioQt::Clica(Edit());
    UsuarioQt::Digita("9");
    UsuarioQt::Tecla(Qt::Key_Return);
    UsuarioQt::Espera([&] { return MostraRotulo(J, "C.P.F."); }, 2000);
    ASSERT_EQ(Pesquisa().ModalResult(), mrNone) << "Enter confirmou a pesquisa";
    EXPECT_EQ(Pesquisa().EdCnpjCpf->ModoCnpjCpf(), ecCpf);
    EXPECT_TRUE(MostraRotulo(J, "C.P.F."));
    EXPECT_EQ(UsuarioQt::Foco(), Edit());
    EXPECT_FALSE(Pesquisa().BtnReceita->Enabled());
    UsuarioQt::Digita("52998224725");
    EXPECT_EQ(TextoDoEdit(Edit()).toStdString(), "529.982.247-25");
    EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma"));
  });
  EXPECT_TRUE(Confirmado);
  EXPECT_EQ(Documento, "529.982.247-25");
}

// A wrong CNPJ is refused with the edit's message, by Enter and by a click
// on Confirma: the dialog stays open with the focus on the document.
TEST_F(CadastroEntidadesXvfb, CnpjInvalidoRecusado) {
  for (const bool PorClique : {false, true}) {
    SCOPED_TRACE(PorClique ? "clique" : "Enter");
    std::string Documento;
    bool Recusado = false;
    const bool Confirmado = AbrePesquisa("F", Documento, [&](QWidget& J) {
      UsuarioQt::Clica(Edit());
      UsuarioQt::Digita("11222333000100");
      UsuarioQt::QuandoAparecer([](const QString& T) { return T == "C.N.P.J. inválido . . ."; },
                                [&](QWidget& M) {
                                  Recusado = true;
                                  EXPECT_TRUE(UsuarioQt::Responde(M, "Ok"));
                                });
      if (PorClique) UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *Pesquisa().BtnConfirma));
      else UsuarioQt::Tecla(Qt::Key_Return);
      UsuarioQt::Espera([&] { return Recusado; }, 2000);
      EXPECT_TRUE(Recusado);
      ASSERT_EQ(Pesquisa().ModalResult(), mrNone);
      EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Edit(); }, 2000));
      EXPECT_TRUE(UsuarioQt::Responde(J, "Cancela"));
    });
    EXPECT_FALSE(Confirmado);
  }
}

// In the demonstration database a customer keyed in and saved takes the
// next code of its series after the entities already there, and the form shows it.
TEST_F(CadastroEntidadesXvfb, ClienteNovoRecebeOCodigo) {
  Sessao.Executa(DivideScript(ScriptDemonstracao));
  const std::string Proximo =
      std::to_string(std::stoi(Sessao.Valor("select coalesce(max(CODIGO), 0) from ENTIDADES")) + 1);
  auto Forma = Abre("TCadClientes");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_EQ(Forma->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_FALSE(Forma->ControleDoCampo("Codigo")->Enabled());
  Preenche(Controle(*Forma, "Nome"), "MARIA DA SILVA");
  // The save starts the next insert, with its search, cancelled.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Cancela")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsBrowse; }));
  EXPECT_EQ(Sessao.Valor("select CODIGO from ENTIDADES where NOME = 'MARIA DA SILVA'"), Proximo);
  EXPECT_EQ(Forma->DataSet().FieldByName("Codigo").AsString(), Proximo);
  EXPECT_EQ(TextoDoEdit(Controle(*Forma, "Codigo")).trimmed().toStdString(), Proximo);
  Forma->Close();
}

// One address keyed in and saved, then the customer saved: one address row.
TEST_F(CadastroEntidadesXvfb, UmEnderecoGravaUmaLinha) {
  auto Forma = Abre("TCadClientes");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_EQ(Forma->DataSet().State(), TDataSetState::dsInsert);
  Preenche(Controle(*Forma, "Codigo"), "7");
  Preenche(Controle(*Forma, "Nome"), "JOAO DE SOUZA");
  TTelaGenerica::TDetalhe& Enderecos = *Forma->Detalhe("ClienteEndereco");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueClienteEndereco"));
  const auto Endereco = [&](const std::string& Campo) {
    return UsuarioQt::Widget(Renderizador, *Enderecos.Controles.at(Campo));
  };
  Preenche(Endereco("ENDERECO"), "RUA DAS FLORES");
  Preenche(Endereco("NUMERO"), "10");
  Preenche(Endereco("BAIRRO"), "CENTRO");
  Preenche(Endereco("CIDADE"), "CAMPINAS");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaClienteEndereco"));
  // The chain goes on to the next address, which nothing is typed into.
  ASSERT_EQ(Enderecos.DataSet.State(), TDataSetState::dsInsert);
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Cancela")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsBrowse; }));
  EXPECT_EQ(Sessao.Valor("select list(coalesce(A.FK_TIPOENDERECOS, 0) || ':' || coalesce(A.ENDERECO, '-'))"
                         " from ENTIDADESENDERECOS A join ENTIDADES E on E.PK = A.FK_ENTIDADES where E.CODIGO = 7"),
            "1:RUA DAS FLORES");
  Forma->Close();
}

}  // namespace
