#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boleto/Boleto.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"

namespace {

class BoletoIni : public ::testing::Test {
protected:
  void SetUp() override {
    FPasta = std::filesystem::temp_directory_path() /
             ("kv_boleto_ini_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(FPasta);
    std::filesystem::create_directories(FPasta);
  }
  void TearDown() override { std::filesystem::remove_all(FPasta); }

  std::string Conteudo(const std::filesystem::path& Arquivo) const {
    std::ifstream Entrada(Arquivo);
    std::stringstream Texto;
    Texto << Entrada.rdbuf();
    return Texto.str();
  }

  std::filesystem::path FPasta;
};

constexpr char Certificado[] = "-----BEGIN CERTIFICATE-----\nMIIB\\x\n-----END CERTIFICATE-----\n";
constexpr char ChavePrivada[] = "-----BEGIN PRIVATE KEY-----\nMIIEvQ\n-----END PRIVATE KEY-----\n";

void Preenche(TVEZuBoleto& B) {
  B.Banco.AtribuiTipoCobranca(cobBancoSafra);
  B.Banco.AtribuiTamanhoMaximoNossoNum(12);
  B.Banco.AtribuiOrientacoesBanco({"Primeira linha", "Segunda = linha"});
  B.Banco.AtribuiLocalPagamento("Em qualquer banco");
  B.Banco.CIP = "001";
  B.Cedente.Nome = "Empresa Exemplo Ltda";
  B.Cedente.AtribuiAgencia("123");
  B.Cedente.AgenciaDigito = "4";
  B.Cedente.AtribuiConta("98765");
  B.Cedente.AtribuiCNPJCPF("11222333000181");
  B.Cedente.ResponEmissao = tbBancoEmite;
  B.Cedente.CedenteWS.ClientID = "cliente-1";
  B.Cedente.CedenteWS.ClientSecret = "segredo-do-cliente";
  B.Cedente.CedenteWS.KeyUser = "chave-do-usuario";
  B.Cedente.CedenteWS.IndicadorPix = true;
  B.Cedente.PIX.TipoChavePIX = tchCNPJ;
  B.Cedente.PIX.Chave = "11222333000181";
  B.LayoutRemessa = c240;
  B.ImprimirMensagemPadrao = false;
  B.DataArquivo = EncodeDate(2025, 2, 22);
  B.Configuracoes.Arquivos.LogRegistro = true;
  TVEZuWebService& WS = B.Configuracoes.WebService;
  WS.ArquivoPFX = "/certs/empresa.pfx";
  WS.Senha = "senha-do-certificado";
  WS.Ambiente = taProducao;
  WS.Operacao = VEZuBoletoWS::tpPIXCriar;
  WS.AtribuiCertificado(Certificado);
  WS.AtribuiChavePrivada(ChavePrivada);
}

}  // namespace

TEST_F(BoletoIni, GravaELeComOsSegredosCifrados) {
  const auto Chave = TChaveSegredos::Abre(FPasta / "Kovra.chave");
  TIniFile Ini((FPasta / "boleto.ini").string());
  TVEZuBoleto Original;
  Preenche(Original);
  Original.GravaNoIni(Ini, "Boleto", Chave);

  const std::string Arquivo = Conteudo(FPasta / "boleto.ini");
  for (const char* Segredo : {"segredo-do-cliente", "chave-do-usuario", "senha-do-certificado",
                              "MIIEvQ"}) {
    SCOPED_TRACE(Segredo);
    EXPECT_EQ(Arquivo.find(Segredo), std::string::npos);
  }
  EXPECT_TRUE(EhSegredoCifrado(Ini.ReadString("Boleto", "Cedente.CedenteWS.ClientSecret", "")));
  EXPECT_TRUE(EhSegredoCifrado(Ini.ReadString("Boleto", "Configuracoes.WebService.Senha", "")));
  EXPECT_EQ(Ini.ReadString("Boleto", "Cedente.CedenteWS.ClientID", ""), "cliente-1");

  TVEZuBoleto Lido;
  Lido.LeDoIni(Ini, "Boleto", Chave);
  EXPECT_EQ(Lido.Banco.TipoCobranca(), cobBancoSafra);
  EXPECT_EQ(Lido.Banco.Numero(), 422);
  EXPECT_EQ(Lido.Banco.TamanhoMaximoNossoNum(), 12);
  EXPECT_EQ(Lido.Banco.OrientacoesBanco(),
            (std::vector<std::string>{"Primeira linha", "Segunda = linha"}));
  EXPECT_EQ(Lido.Banco.PegaLocalPagamento(), "Em qualquer banco");
  EXPECT_EQ(Lido.Banco.CIP, "001");
  EXPECT_EQ(Lido.Cedente.Nome, "Empresa Exemplo Ltda");
  EXPECT_EQ(Lido.Cedente.Agencia(), "00123");
  EXPECT_EQ(Lido.Cedente.AgenciaDigito, "4");
  EXPECT_EQ(Lido.Cedente.Conta(), "00098765");
  EXPECT_EQ(Lido.Cedente.CNPJCPF(), "11.222.333/0001-81");
  EXPECT_EQ(Lido.Cedente.ResponEmissao, tbBancoEmite);
  EXPECT_EQ(Lido.Cedente.CedenteWS.ClientSecret, "segredo-do-cliente");
  EXPECT_EQ(Lido.Cedente.CedenteWS.KeyUser, "chave-do-usuario");
  EXPECT_TRUE(Lido.Cedente.CedenteWS.IndicadorPix);
  EXPECT_EQ(Lido.Cedente.PIX.TipoChavePIX, tchCNPJ);
  EXPECT_EQ(Lido.LayoutRemessa, c240);
  EXPECT_FALSE(Lido.ImprimirMensagemPadrao);
  EXPECT_EQ(Lido.DataArquivo, EncodeDate(2025, 2, 22));
  EXPECT_TRUE(Lido.Configuracoes.Arquivos.LogRegistro);
  const TVEZuWebService& WS = Lido.Configuracoes.WebService;
  EXPECT_EQ(WS.ArquivoPFX, "/certs/empresa.pfx");
  EXPECT_EQ(WS.Senha, "senha-do-certificado");
  EXPECT_EQ(WS.Ambiente, taProducao);
  EXPECT_EQ(WS.Operacao, VEZuBoletoWS::tpPIXCriar);
  EXPECT_EQ(WS.Certificado(), Certificado);
  EXPECT_EQ(WS.ChavePrivada(), ChavePrivada);
}

TEST_F(BoletoIni, ArquivosNoLugarDoConteudoSobrevivem) {
  const auto Chave = TChaveSegredos::Abre(FPasta / "Kovra.chave");
  TIniFile Ini((FPasta / "boleto.ini").string());
  TVEZuBoleto Original;
  Original.Configuracoes.WebService.ArquivoCRT = "/certs/banco.crt";
  Original.Configuracoes.WebService.ArquivoKEY = "/certs/banco.key";
  Original.GravaNoIni(Ini, "Boleto", Chave);

  TVEZuBoleto Lido;
  Lido.LeDoIni(Ini, "Boleto", Chave);
  EXPECT_EQ(Lido.Configuracoes.WebService.ArquivoCRT, "/certs/banco.crt");
  EXPECT_EQ(Lido.Configuracoes.WebService.ArquivoKEY, "/certs/banco.key");
  EXPECT_EQ(Lido.Configuracoes.WebService.ChavePrivada(), "");
}

TEST_F(BoletoIni, SegredoDeOutraInstalacaoNaoELido) {
  const auto Chave = TChaveSegredos::Abre(FPasta / "Kovra.chave");
  const auto Outra = TChaveSegredos::Abre(FPasta / "Outra.chave");
  TIniFile Ini((FPasta / "boleto.ini").string());
  TVEZuBoleto Original;
  Original.Cedente.CedenteWS.ClientSecret = "segredo-do-cliente";
  Original.GravaNoIni(Ini, "Boleto", Chave);

  TVEZuBoleto Lido;
  try {
    Lido.LeDoIni(Ini, "Boleto", Outra);
    ADD_FAILURE() << "lido com outra chave";
  } catch (const ECriptografia& E) {
    EXPECT_EQ(std::string(E.what()).find("segredo-do-cliente"), std::string::npos);
  }
}

TEST_F(BoletoIni, SecaoVaziaMantemOsPadroes) {
  const auto Chave = TChaveSegredos::Abre(FPasta / "Kovra.chave");
  const TIniFile Ini((FPasta / "nada.ini").string());
  TVEZuBoleto Lido;
  Lido.LeDoIni(Ini, "Boleto", Chave);
  EXPECT_EQ(Lido.Banco.TipoCobranca(), cobNenhum);
  EXPECT_TRUE(Lido.ImprimirMensagemPadrao);
  EXPECT_EQ(Lido.Configuracoes.WebService.VersaoDF, "1.2");
  EXPECT_EQ(Lido.Configuracoes.WebService.SSLHttpLib, httpOpenSSL);
  EXPECT_EQ(Lido.Cedente.TipoInscricao, pJuridica);
}
