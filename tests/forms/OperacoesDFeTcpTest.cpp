// One road over TCP: the company's NF-e settings and the certificate's
// password typed in the company configuration screen, the workstation's
// certificate file, and an entry routine of the operations form configuring
// the NF-e component from them and talking to a fake service on 127.0.0.1
// with that certificate.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Lib/core/ArquivoIniCliente.h"
#include "forms/cadastros/CadConfigKovraLoja.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

// The text typed into the configuration control of the column.
void DigitaConfiguracao(TCadConfigKovraLoja& Form, const std::string& Pagina, const std::string& Coluna,
                        const std::string& Texto) {
  // Digita takes no control and types into whatever has the focus, so the page and the control are
  // brought forward first.
  Form.PageControl->SetActivePage(Form.Folha(Pagina));
  TWinControl* Controle = Form.ControleDaColuna(Coluna);
  Form.FocusControl(Controle);
  // Selecting all makes the typed text replace the old one. The cast to a reference throws
  // std::bad_cast when the column's control is no edit.
  dynamic_cast<TCustomEdit&>(*Controle).SelectAll();
  TDriverSemJanela::Digita(Texto);
}

}  // namespace

TEST(OperacoesDFeTcp, ConfiguracaoDaEmpresaChegaAoServico) {
  const fs::path Pasta = fs::temp_directory_path() / ("kv_operacoes_dfe_tcp_" + std::to_string(::getpid()));
  // The folder is cleared and not created, so finding xml/Temp at the end shows that the
  // configuration made it.
  fs::remove_all(Pasta);
  TSessaoTelas Sessao("ADMINISTRADOR", TTransporte::Tcp);
  ASSERT_TRUE(Sessao.PorTcp());
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const TCertificadosTeste& T = CertificadosTeste();

  {
    TCadConfigKovraLoja Config(nullptr);
    Config.Abre(1);
    Config.Show();
    DigitaConfiguracao(Config, "DF-e / NF-e", "DiretorioNFeArquivosXML", (Pasta / "xml").string());
    DigitaConfiguracao(Config, "DF-e / Geral", "SenhaCertificadoDigital", TCertificadosTeste::Senha);
    // Leaving the password box before the click lets a data-aware control hand its text to the
    // field.
    Config.FocusControl(Config.ControleDaColuna("NumeroViasDanfe"));
    Config.BtnConfirma->Click();
    ASSERT_TRUE(Config.Confirmado()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  }
  // What reaches the table must differ from what was typed: the password isn't kept as plain text.
  EXPECT_NE(Sessao.Valor("select SENHACERTIFICADODIGITAL from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
            TCertificadosTeste::Senha);
  GravaIniCliente("Client", "ArqCertDigital", T.ClientePfx().string());
  GravaIniCliente("Client", "ArquivoCA", T.CA().string());

  TForm Dono(nullptr);
  std::string Numero;
  // The number comes out when the password saved by the screen opens the file named in the ini, so
  // this checks both before the network is used.
  SelecionaCertificadoDigital(&Dono, Numero);
  EXPECT_EQ(Numero, "03");

  // The CA is given along with the server's own certificate and key, because the client's
  // certificate is checked further down.
  TServicoFalso Servico({T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
  Servico.Responde("POST", "/ws", "", {200, "<ok/>", "text/xml"});
  std::string Log;
  // The handler must be in place before the routine runs. It copies the memo's text while the form
  // is open and then presses Escape, which lets the routine return.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Log = dynamic_cast<TOperacoesDFe&>(F).mmDFe->Text();
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  });
  ExecutaRotinaDFe(&Dono, {"Teste", " - Teste", "", TLogRotinaDFe::SeHouver}, [&](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    ConfiguraNFe(Form.NFe, Form.Empresa(), teNormal, true, Form.Relogio);
    // The service's reply becomes the log, so "<ok/>" read from the memo shows that the call went
    // out and came back.
    Form.mmDFe->SetText(Form.NFe.SSL().Envia("<a/>", Servico.Url("/ws"), ""));
  });
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Operações DF-e - Teste");
  EXPECT_EQ(Log, "<ok/>");
  ASSERT_EQ(Servico.Recebidas().size(), 1u);
  // The name the service saw is the company's name, a colon and its CNPJ, which ties the request
  // to the configured certificate.
  EXPECT_EQ(Servico.Recebidas()[0].CertificadoCliente, "EMPRESA DE TESTE LTDA:" + std::string(T.Cnpj));
  EXPECT_TRUE(fs::is_directory(Pasta / "xml" / "Temp"));
  EXPECT_EQ(Dono.ComponentCount(), 0);
  fs::remove_all(Pasta);
}
