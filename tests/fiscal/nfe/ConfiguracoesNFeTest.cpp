#include "fiscal/nfe/ConfiguracoesNFe.h"

#include <gtest/gtest.h>

#include "fiscal/nfe/VEZuNFe.h"
#include "platform/os/IniFile.h"
#include "tests/fiscal/core/AmbienteDFe.h"

using ConfiguracoesNFe = AmbienteDFe;

TEST_F(ConfiguracoesNFe, ValoresIniciais) {
  TVEZuNFe Componente;
  TConfiguracoesNFe& C = Componente.Configuracoes();
  EXPECT_EQ(C.SessaoIni, "NFe");
  EXPECT_EQ(C.WebServices().NomeRecursoServicos, "VEZuNFeServicos");
  EXPECT_EQ(C.Geral().ModeloDF(), moNFe);
  EXPECT_EQ(C.Geral().ModeloDFCodigo(), 55);
  EXPECT_EQ(C.Geral().VersaoDF(), ve400);
  EXPECT_EQ(C.Geral().VersaoQRCode, veqr200);
  EXPECT_TRUE(C.Geral().CamposFatObrigatorios);
  EXPECT_EQ(C.Geral().ForcarGerarTagRejeicao938, fgtNunca);
  EXPECT_EQ(C.Geral().IdCSC(), "");
  EXPECT_FALSE(C.Arquivos().SalvarApenasNFeProcessadas);
  EXPECT_EQ(Componente.ObtemNomeModeloDFe(), "NFe");
  C.Geral().AtribuiModeloDF(moNFCe);
  EXPECT_EQ(C.Geral().ModeloDFCodigo(), 65);
  EXPECT_EQ(Componente.ObtemNomeModeloDFe(), "NFCe");
}

TEST_F(ConfiguracoesNFe, IdCSCComSeisDigitosECSCSemBrancos) {
  TVEZuNFe Componente;
  TGeralConfNFe& G = Componente.Configuracoes().Geral();
  const struct {
    const char* Dado;
    const char* Guardado;
  } Casos[] = {{"1", "000001"}, {"abc", "000000"}, {"000123", "000123"}, {"1234567", "123456"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Dado);
    G.AtribuiIdCSC(C.Dado);
    EXPECT_EQ(G.IdCSC(), C.Guardado);
  }
  G.AtribuiCSC("  ABCDEF0123456789 \t");
  EXPECT_EQ(G.CSC(), "ABCDEF0123456789");
}

TEST_F(ConfiguracoesNFe, IniGravaELeTodasAsChavesEOCSCSoCifrado) {
  TVEZuNFe Origem;
  TConfiguracoesNFe& C = Origem.Configuracoes();
  C.ArquivoChave = (FPasta / "chave").string();
  C.Geral().AtribuiIdCSC("7");
  C.Geral().AtribuiCSC("SEGREDO0CSC12345");
  C.Geral().AtribuiModeloDF(moNFCe);
  C.Geral().AtribuiVersaoDF(ve310);
  C.Geral().AtualizarXMLCancelado = true;
  C.Geral().VersaoQRCode = veqr100;
  C.Geral().CamposFatObrigatorios = false;
  C.Geral().ForcarGerarTagRejeicao938 = fgtSomenteHomologacao;
  C.Geral().ForcarGerarTagRejeicao906 = fgtSempre;
  C.Arquivos().SalvarEvento = true;
  C.Arquivos().SalvarApenasNFeProcessadas = true;
  C.Arquivos().EmissaoPathNFe = true;
  C.Arquivos().NormatizarMunicipios = true;
  C.Arquivos().PathNFe = "/nfe";
  C.Arquivos().PathInu = "/inu";
  C.Arquivos().PathEvento = "/evento";
  C.Arquivos().PathArquivoMunicipios = "/municipios";
  TIniFile Ini((FPasta / "conf.ini").string());
  C.GravaNoIni(Ini);
  EXPECT_EQ(Ini.ReadInteger("NFe", "TagNT2018005", -1), fgtSomenteHomologacao);
  EXPECT_EQ(LeArquivo(FPasta / "conf.ini").find("SEGREDO0CSC12345"), std::string::npos);
  EXPECT_TRUE(Ini.ReadString("NFe", "CSC", "").starts_with("AES1:"));

  TVEZuNFe Destino;
  TConfiguracoesNFe& D = Destino.Configuracoes();
  D.ArquivoChave = C.ArquivoChave;
  D.LeDoIni(Ini);
  EXPECT_EQ(D.Geral().IdCSC(), "000007");
  EXPECT_EQ(D.Geral().CSC(), "SEGREDO0CSC12345");
  EXPECT_EQ(D.Geral().ModeloDF(), moNFCe);
  EXPECT_EQ(D.Geral().ModeloDFCodigo(), 65);
  EXPECT_EQ(D.Geral().VersaoDF(), ve310);
  EXPECT_TRUE(D.Geral().AtualizarXMLCancelado);
  EXPECT_EQ(D.Geral().VersaoQRCode, veqr100);
  EXPECT_FALSE(D.Geral().CamposFatObrigatorios);
  EXPECT_EQ(D.Geral().ForcarGerarTagRejeicao938, fgtSomenteHomologacao);
  EXPECT_EQ(D.Geral().ForcarGerarTagRejeicao906, fgtSempre);
  EXPECT_TRUE(D.Arquivos().SalvarEvento);
  EXPECT_TRUE(D.Arquivos().SalvarApenasNFeProcessadas);
  EXPECT_TRUE(D.Arquivos().EmissaoPathNFe);
  EXPECT_TRUE(D.Arquivos().NormatizarMunicipios);
  EXPECT_EQ(D.Arquivos().PathNFe, "/nfe");
  EXPECT_EQ(D.Arquivos().PathInu, "/inu");
  EXPECT_EQ(D.Arquivos().PathEvento, "/evento");
  EXPECT_EQ(D.Arquivos().PathArquivoMunicipios, "/municipios");
}

TEST_F(ConfiguracoesNFe, ChaveAusenteMantemValorECSCAntigoEmClaroELido) {
  TIniFile Ini((FPasta / "conf.ini").string());
  Ini.WriteString("NFe", "CSC", "CSCEMCLARO123456");
  Ini.WriteString("NFe", "IdCSC", "2");
  TVEZuNFe Componente;
  TConfiguracoesNFe& C = Componente.Configuracoes();
  C.ArquivoChave = (FPasta / "chave").string();
  C.Geral().AtribuiVersaoDF(ve310);
  C.Arquivos().PathNFe = "/atual";
  C.LeDoIni(Ini);
  EXPECT_EQ(C.Geral().CSC(), "CSCEMCLARO123456");
  EXPECT_EQ(C.Geral().IdCSC(), "000002");
  EXPECT_EQ(C.Geral().VersaoDF(), ve310);
  EXPECT_EQ(C.Arquivos().PathNFe, "/atual");
}

TEST_F(ConfiguracoesNFe, VersaoQRCodeForaDeZeroATresRecusada) {
  const struct {
    int Gravada;
    const char* Erro;
  } Casos[] = {
      {0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, "Versão do QR Code inválida: 4"}, {-1, "Versão do QR Code inválida: -1"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Gravada);
    TIniFile Ini((FPasta / "qr.ini").string());
    Ini.WriteInteger("NFe", "VersaoQRCode", Caso.Gravada);
    TVEZuNFe Componente;
    TConfiguracoesNFe& C = Componente.Configuracoes();
    C.ArquivoChave = (FPasta / "chave").string();
    std::string Erro;
    try {
      C.LeDoIni(Ini);
    } catch (const EVEZuDFeException& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, Caso.Erro);
    if (Erro.empty()) {
      EXPECT_EQ(C.Geral().VersaoQRCode, Caso.Gravada);
    }
  }
}

TEST_F(ConfiguracoesNFe, PastasDeNotasInutilizacoesEEventos) {
  TVEZuNFe Componente;
  TArquivosConfNFe& A = Componente.Configuracoes().Arquivos();
  A.SepararPorModelo = true;
  A.AdicionarLiteral = true;
  A.PathNFe = (FPasta / "notas").string();
  A.PathInu = (FPasta / "inu").string();
  A.PathEvento = (FPasta / "eventos").string();
  const TDateTime Data = EncodeDate(2024, 3, 15);
  const struct {
    int Modelo;
    const char* Nome;
  } Casos[] = {{65, "NFCe"}, {55, "NFe"}, {0, "NFe"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Modelo);
    const std::string Pasta = A.MontaPathNFe(Data, "", "", C.Modelo);
    EXPECT_NE(Pasta.find(std::string("/") + C.Nome), std::string::npos) << Pasta;
    EXPECT_EQ(Pasta.find(std::string("/") + (C.Modelo == 65 ? "NFe" : "NFCe")), std::string::npos)
        << Pasta;
    EXPECT_TRUE(fs::is_directory(Pasta));
  }
  EXPECT_NE(A.MontaPathInu("", "").find((FPasta / "inu").string()), std::string::npos);
  const std::string Evento = A.MontaPathEvento(evCCe, "", "", Data);
  EXPECT_TRUE(Evento.starts_with((FPasta / "eventos").string()));
  EXPECT_TRUE(Evento.ends_with("/CCe")) << Evento;
  EXPECT_TRUE(fs::is_directory(Evento));
}
