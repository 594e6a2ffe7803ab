// A customer whose CNPJ has letters, typed in lower case through the search
// before the insert, upper-cased by the edit and saved; a wrong check digit
// refused. Keys and clicks through the Qt windows.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "forms/cadastros/PesqEntidadeCnpjCpf.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/Forms.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class CnpjAlfanumericoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"update CONFIGURACAOLOJA set CLIENTEDEFAULTJURIDICO = 'S'"});
    RecarregaConfiguracaoLoja();
  }
  QWidget* EditDaPesquisa() {
    auto* D = dynamic_cast<TPesqEntidadeCnpjCpf*>(Screen().ActiveForm());
    EXPECT_NE(D, nullptr);
    return D ? Widget(*D->EdCnpjCpf) : nullptr;
  }
  static bool EhPesquisa(const QString& Titulo) { return Titulo == "Pesquisa Entidade Pelo Cnpj/Cpf"; }
};

TEST_F(CnpjAlfanumericoXvfb, ClienteGravadoComLetrasNoCnpj) {
  auto Forma = Abre("TCadClientes");
  std::string Mostrado;
  UsuarioQt::QuandoAparecer(EhPesquisa, [&](QWidget& J) {
    UsuarioQt::Clica(EditDaPesquisa());
    UsuarioQt::Digita("12abc34501de35");
    Mostrado = TextoDoEdit(EditDaPesquisa()).toStdString();
    EXPECT_TRUE(UsuarioQt::Responde(J, Mostrado == "12.ABC.345/01DE-35" ? "Confirma" : "Cancela"));
  });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  EXPECT_EQ(Mostrado, "12.ABC.345/01DE-35");
  if (Forma->DataSet().State() != TDataSetState::dsInsert) return Forma->Close();
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "DBEDCNPJ")).toStdString(), "12.ABC.345/01DE-35");
  UsuarioQt::Clica(Widget(*Forma, "DBEDNome"));
  UsuarioQt::Digita("ALFA COMERCIO LTDA");
  UsuarioQt::Tecla(Qt::Key_Tab);
  // The save starts the next insert, with its search, cancelled.
  UsuarioQt::QuandoAparecer(EhPesquisa, [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Cancela")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsBrowse; }));
  EXPECT_EQ(Sessao.Valor("select CNPJ from ENTIDADES where NOME = 'ALFA COMERCIO LTDA'"), "12.ABC.345/01DE-35");
  Forma->Close();
}

TEST_F(CnpjAlfanumericoXvfb, DigitoErradoRecusado) {
  auto Forma = Abre("TCadClientes");
  bool Recusado = false;
  UsuarioQt::QuandoAparecer(EhPesquisa, [&](QWidget& J) {
    UsuarioQt::Clica(EditDaPesquisa());
    UsuarioQt::Digita("12ABC34501DE36");
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "C.N.P.J. inválido . . ."; },
                              [&](QWidget& M) {
                                Recusado = true;
                                EXPECT_TRUE(UsuarioQt::Responde(M, "Ok"));
                              });
    UsuarioQt::Tecla(Qt::Key_Return);
    UsuarioQt::Espera([&] { return Recusado; }, 2000);
    EXPECT_TRUE(UsuarioQt::Responde(J, "Cancela"));
  });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  EXPECT_TRUE(Recusado);
  EXPECT_NE(Forma->DataSet().State(), TDataSetState::dsInsert);
  Forma->Close();
}

}  // namespace
