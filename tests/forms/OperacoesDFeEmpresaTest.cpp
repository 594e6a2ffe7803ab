// The operations form over the real module: the company's settings read by
// cdsEmpresa configure the NF-e component, and the certificate's serial
// number is picked for the company configuration.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "fiscal/core/DFeConfiguracoes.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/crypto/Segredos.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

// The fixture writes company 1's invoice settings to the database, so the form reads them through
// cdsEmpresa and not from a TEmpresaDFe built by hand. The certificate path is left to the tests,
// which set it in the workstation's ini.
class OperacoesDFeEmpresa : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps two runs at the same time apart: process 4321 works in
    // kv_operacoes_dfe_4321.
    Pasta = fs::temp_directory_path() / ("kv_operacoes_dfe_" + std::to_string(::getpid()));
    fs::create_directories(Pasta);
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    // Both passwords are stored as GravaSegredo returns them, so the comparisons with plain text
    // below also check the way back. Matching on FK_EMPRESAS rewrites the company's row if there
    // is one and inserts it otherwise.
    Sessao.Executa({"update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIONFEARQUIVOSXML,"
                    " AMBIENTEPRODUCAONFE, FORMATODANFE, NFEPROXYHOST, NFEPROXYPASS, SENHACERTIFICADODIGITAL)"
                    " values (1, 1, '" + (Pasta / "xml").string() + "', 'S', 'R', 'proxy.local', '" +
                    GravaSegredo("senha do proxy", Chave) + "', '" + GravaSegredo(TCertificadosTeste::Senha, Chave) +
                    "') matching (FK_EMPRESAS)"});
  }
  void TearDown() override { fs::remove_all(Pasta); }

  TSessaoTelas Sessao;
  fs::path Pasta;
};

}  // namespace

TEST_F(OperacoesDFeEmpresa, ConfiguraComAEmpresaDoModulo) {
  // A certificate close to its end is used on purpose: it brings up the expiry message counted
  // below.
  GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClienteVence30DiasPfx().string());
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  Form.cdsEmpresa.Reabre();
  const TEmpresaDFe Empresa = Form.Empresa();
  EXPECT_EQ(Empresa.SenhaCertificadoDigital, TCertificadosTeste::Senha);
  ConfiguraNFe(Form.NFe, Empresa, teNormal, true, Form.Relogio);
  ConfiguraDanfe(Form.Danfe, Empresa);
  const TConfiguracoesNFe& C = Form.NFe.Configuracoes();
  EXPECT_EQ(C.WebServices().Ambiente, taProducao);
  EXPECT_EQ(Form.NFe.SSL().ProxyHost, "proxy.local");
  EXPECT_EQ(Form.NFe.SSL().ProxyPass, "senha do proxy");
  // The save path is the configured folder plus Temp and a closing slash: <Pasta>/xml becomes
  // <Pasta>/xml/Temp/.
  EXPECT_EQ(C.Arquivos().PathSalvar(), (Pasta / "xml" / "Temp").string() + "/");
  EXPECT_EQ(Form.Danfe.TipoDANFE(), tiRetrato);
  EXPECT_EQ(Form.NFe.SSL().CertCNPJ(), TCertificadosTeste::Cnpj);
  ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
  // rfind from position 0 can match at the start alone, so this compares the prefix and leaves out
  // the date, which changes with the day of the run.
  EXPECT_EQ(Roteiro.Mostradas()[0].Texto.rfind("O certificado digital vencerá no dia ", 0), 0u);
  for (const TPedidoMensagem& M : Roteiro.Mostradas())
    EXPECT_EQ(M.Texto.find(TCertificadosTeste::Senha), std::string::npos);
}

TEST_F(OperacoesDFeEmpresa, SelecionaCertificadoDigitalPelaSenhaDaEmpresa) {
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  // The starting text shows that the routine empties the number when no file is configured,
  // instead of leaving the caller's value.
  std::string Numero = "antes";
  GravaIniCliente("Client", "ArqCertDigital", "");
  SelecionaCertificadoDigital(&Dono, Numero);
  EXPECT_EQ(Numero, "");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{MsgCertificadoNaoConfigurado});
  GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
  SelecionaCertificadoDigital(&Dono, Numero);
  EXPECT_EQ(Numero, "03");
  EXPECT_TRUE(Driver.Mostrados().empty());
  // Nothing stays owned by Dono after the two calls.
  EXPECT_EQ(Dono.ComponentCount(), 0);
}
