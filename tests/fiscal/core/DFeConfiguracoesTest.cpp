/*
 * Checks the component's configuration object: the corrections its setters make, the folders it
 * builds, its INI round trip and the copy between two components. TVEZuDFe serves where a bare
 * component is enough; TDFeTeste, built on the fixture's FPasta, serves where folders, a
 * certificate or the extra INI section "TST" matter. Values enter through Atribui setters or plain
 * fields and are read back from the configuration or from the object SSL() returns, which shows
 * that they were forwarded. Secrets saved to an INI can be read again only by a component that
 * uses the same key file.
 */
#include "fiscal/core/DFeConfiguracoes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/Erros.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"
#include "tests/fiscal/core/AmbienteDFe.h"

using DFeConfiguracoes = AmbienteDFe;

// The defaults hang off PastaDoPrograma(), and folder paths come back with a trailing slash.
// Reading PathSalvar does not create the folder, so "Docs" must still be absent after the getter
// ran.
TEST_F(DFeConfiguracoes, ValoresIniciais) {
  TVEZuDFe Componente;
  TConfiguracoes& C = Componente.Configuracoes();
  EXPECT_EQ(C.Arquivos().PathSalvar(), PastaDoPrograma() + "Docs/");
  EXPECT_FALSE(fs::exists(PastaDoPrograma() + "Docs"));
  EXPECT_EQ(C.Arquivos().PathSchemas(), PastaDoPrograma() + "Schemas/");
  EXPECT_EQ(C.Arquivos().IniServicos(), PastaDoPrograma() + "VEZuServicos.ini");
  EXPECT_EQ(C.WebServices().UF(), "SP");
  EXPECT_EQ(C.WebServices().UFCodigo(), 35);
  EXPECT_EQ(C.WebServices().AmbienteCodigo(), 2);
  EXPECT_EQ(C.Geral().FormaEmissaoCodigo(), 1);
  EXPECT_EQ(C.Geral().FormatoAlerta(), "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  // Without an owner nothing is stored as a default.
  TConfiguracoes Solta(nullptr);
  EXPECT_EQ(Solta.Arquivos().PathSalvar(), "");
}

TEST_F(DFeConfiguracoes, SetoresCorrigemOuRecusamValores) {
  TVEZuDFe Componente;
  TConfiguracoes& C = Componente.Configuracoes();
  // The rows run in order on one component, so Fica for a refused value is what the row before
  // left behind. "XX" keeps the initial SP, while "EX" and "rs" keep the MG accepted in the second
  // row. Matching is case sensitive: "rs" is refused and "RS" gives 43. Moving a row changes the
  // expected values.
  const struct {
    const char* Uf;
    const char* Fica;
    int Codigo;
  } Ufs[] = {
      {"XX", "SP", 35}, {"MG", "MG", 31}, {"EX", "MG", 31}, {"rs", "MG", 31}, {"RS", "RS", 43}};
  for (const auto& U : Ufs) {
    SCOPED_TRACE(U.Uf);
    C.WebServices().AtribuiUF(U.Uf);
    EXPECT_EQ(C.WebServices().UF(), U.Fica);
    EXPECT_EQ(C.WebServices().UFCodigo(), U.Codigo);
  }
  // Zero attempts is not stored; the getter answers 5.
  C.WebServices().AtribuiTentativas(0);
  EXPECT_EQ(C.WebServices().Tentativas(), 5);
  // 500 reads back as 1000, yet 1500 is kept exactly, so the interval is not rounded to whole
  // thousands.
  C.WebServices().AtribuiIntervaloTentativas(500);
  EXPECT_EQ(C.WebServices().IntervaloTentativas(), 1000u);
  C.WebServices().AtribuiIntervaloTentativas(1500);
  EXPECT_EQ(C.WebServices().IntervaloTentativas(), 1500u);
  // Spaces go from both ends and from the middle, and letters become upper case, but the tab
  // stays: "  3a 4b\t5c " turns into "3A4B\t5C".
  C.Certificados().AtribuiNumeroSerie("  3a 4b\t5c ");
  EXPECT_EQ(C.Certificados().NumeroSerie(), "3A4B\t5C");
  // A format with no marks leaves the standard text in place, while one that uses %TAG% and %MSG%
  // is taken as given. The round trip test below shows that "%MSG%" alone is accepted too.
  C.Geral().AtribuiFormatoAlerta("sem marcas");
  EXPECT_EQ(C.Geral().FormatoAlerta(), "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  C.Geral().AtribuiFormatoAlerta("%TAG%: %MSG%");
  EXPECT_EQ(C.Geral().FormatoAlerta(), "%TAG%: %MSG%");
  // Day folders sit inside month folders, so the two flags are tied: turning the day on turns the
  // month on, and turning the month off turns the day off.
  C.Arquivos().AtribuiSepararPorDia(true);
  EXPECT_TRUE(C.Arquivos().SepararPorMes());
  C.Arquivos().AtribuiSepararPorMes(false);
  EXPECT_FALSE(C.Arquivos().SepararPorDia());
}

TEST_F(DFeConfiguracoes, BibliotecasPorPresetEUmaAUma) {
  TVEZuDFe Componente;
  TGeralConf& G = Componente.Configuracoes().Geral();
  // A preset sets the three individual libraries at once.
  G.AtribuiSSLLib(libOpenSSL);
  EXPECT_EQ(G.SSLCryptLib(), cryOpenSSL);
  EXPECT_EQ(G.SSLHttpLib(), httpOpenSSL);
  EXPECT_EQ(G.SSLXmlSignLib(), xsLibXml2);
  // SSLLib follows the individual choices: one library outside the preset makes it libCustom, and
  // putting httpOpenSSL back makes it libOpenSSL again.
  G.AtribuiSSLHttpLib(httpWinHttp);
  EXPECT_EQ(G.SSLLib(), libCustom);
  G.AtribuiSSLHttpLib(httpOpenSSL);
  EXPECT_EQ(G.SSLLib(), libOpenSSL);
  // libCustom stands for no set of its own, so assigning it leaves the three libraries as they
  // were.
  G.AtribuiSSLLib(libCustom);
  EXPECT_EQ(G.SSLCryptLib(), cryOpenSSL);
  // This preset changes the crypto and HTTP libraries but still signs with xsLibXml2. Reading from
  // SSL() shows that the choice reaches the object that does the work, not just the configuration.
  G.AtribuiSSLLib(libWinCrypt);
  EXPECT_EQ(Componente.SSL().SSLCryptLib, cryWinCrypt);
  EXPECT_EQ(Componente.SSL().SSLHttpLib, httpWinHttp);
  EXPECT_EQ(Componente.SSL().SSLXmlSignLib, xsLibXml2);
}

// Sets each value in the configuration and reads it from SSL(), so a setter that stored its value
// without forwarding it would fail here.
TEST_F(DFeConfiguracoes, ValoresChegamAoObjetoDeAssinatura) {
  TDFeTeste Componente(FPasta);
  TConfiguracoes& C = Componente.Configuracoes();
  C.WebServices().AtribuiProxyHost("proxy.local");
  C.WebServices().AtribuiProxyPort("3128");
  C.WebServices().AtribuiProxyUser("usuario");
  C.WebServices().AtribuiProxyPass("senha do proxy");
  C.WebServices().AtribuiTimeOut(1234);
  C.WebServices().AtribuiTimeOutPorThread(true);
  C.WebServices().AtribuiSSLType(LT_TLSv1_3);
  UsaCertificado(C, CertificadosTeste().ClientePfx());
  const TDFeSSL& S = Componente.SSL();
  EXPECT_EQ(S.ProxyHost, "proxy.local");
  EXPECT_EQ(S.ProxyPort, "3128");
  EXPECT_EQ(S.ProxyUser, "usuario");
  EXPECT_EQ(S.ProxyPass, "senha do proxy");
  EXPECT_EQ(S.TimeOut, 1234);
  EXPECT_TRUE(S.TimeOutPorThread);
  EXPECT_EQ(S.SSLType, LT_TLSv1_3);
  EXPECT_EQ(S.ArquivoPFX(), CertificadosTeste().ClientePfx().string());
  EXPECT_EQ(Componente.SSL().CertCNPJ(), TCertificadosTeste::Cnpj);  // the password arrived too
  EXPECT_EQ(C.Certificados().Senha(), TCertificadosTeste::Senha);
}

TEST_F(DFeConfiguracoes, MontaPath) {
  const TDateTime Maio = EncodeDate(2024, 5, 31);
  // Each row switches on a few separators and gives the folder expected for them. The month alone
  // is written together with its year, 202405, but once the year has its own folder the month
  // shrinks to 05, giving 2024/05. The CNPJ comes first, then IE, then the model.
  const struct {
    const char* Nome;
    // Literal is the switch AdicionarLiteral, while Literal_ is the text handed to MontaPath. A
    // base that already ends in that text does not get it twice: "b/Evento" with "Evento" stays
    // "b/Evento/", and in that case the trailing slash is part of the result.
    bool Cnpj, Ano, Mes, Dia, Literal, Modelo, IE;
    std::string Base, Literal_, Esperado;  // Esperado below FPasta
  } Casos[] = {
      {"mês", true, false, true, false, false, false, false, "b", "", "b/12345678000195/202405"},
      {"ano e mês", true, true, true, false, false, false, false, "b", "",
       "b/12345678000195/2024/05"},
      {"dia", true, true, true, true, false, false, false, "b", "", "b/12345678000195/2024/05/31"},
      {"literal já no fim", false, false, false, false, true, false, false, "b/Evento", "Evento",
       "b/Evento/"},
      {"literal", true, false, false, false, true, false, false, "b", "Inu",
       "b/12345678000195/Inu"},
      {"modelo do componente e IE", true, false, false, false, false, true, true, "b", "",
       "b/12345678000195/123456789/TST"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TDFeTeste Componente(FPasta);
    TArquivosConf& A = Componente.Configuracoes().Arquivos();
    A.SepararPorCNPJ = C.Cnpj;
    A.SepararPorIE = C.IE;
    A.SepararPorModelo = C.Modelo;
    A.SepararPorAno = C.Ano;
    A.AtribuiSepararPorMes(C.Mes);
    // Turning the day off leaves the month alone, which the month rows rely on: Mes true followed
    // by Dia false still has to give 202405.
    A.AtribuiSepararPorDia(C.Dia);
    A.AdicionarLiteral = C.Literal;
    // CNPJ and IE are passed with punctuation and must be reduced to digits, otherwise the slash
    // in "12.345.678/0001-95" would add a folder level. The empty last argument makes the model
    // come from the component, which is "TST" here.
    const std::string Pasta = A.MontaPath((FPasta / C.Base).string(), C.Literal_,
                                          "12.345.678/0001-95", "123.456.789", Maio, "");
    EXPECT_EQ(Pasta, (FPasta / C.Esperado).string());
    // MontaPath also creates the folder it returns, so callers can write into it at once.
    EXPECT_TRUE(fs::is_directory(Pasta));
  }
}

TEST_F(DFeConfiguracoes, MontaPathComCnpjDoCertificadoEPastasDeEvento) {
  TDFeTeste Componente(FPasta);
  UsaCertificado(Componente.Configuracoes(), CertificadosTeste().ClientePfx());
  TArquivosConf& A = Componente.Configuracoes().Arquivos();
  A.SepararPorCNPJ = true;
  A.AdicionarLiteral = true;
  A.DownloadDFe.SepararPorNome = true;
  // With everything empty the base is the configured docs folder and the CNPJ is taken from the
  // certificate. The literal switch is on but there is no text, so no folder is added and the path
  // ends in a slash.
  EXPECT_EQ(A.MontaPath("", "", "", "", 0, ""),
            (FPasta / "docs" / TCertificadosTeste::Cnpj).string() + "/");
  // The name loses dots, slash, spaces and accents, so "../Empresa São Ação" becomes the single
  // folder "EmpresaSaoAcao" below docs instead of climbing out of it. SepararPorNome of
  // DownloadDFe governs event paths as well, and the name folder comes before the CNPJ.
  EXPECT_EQ(
      A.MontaPathEvento(evCCe, "../Empresa São Ação", "", "", 0),
      (FPasta / "docs" / "EmpresaSaoAcao" / TCertificadosTeste::Cnpj / "Evento" / "CCe").string());
  // A CNPJ that is passed in is used as the folder, and an empty first argument adds no level even
  // with SepararPorNome on.
  EXPECT_EQ(A.MontaPathDownload("", "99888777000166", "", 0),
            (FPasta / "docs" / "99888777000166" / "Down").string());
}

TEST_F(DFeConfiguracoes, IniSemSecaoDoComponenteGravaSoDFeEProxy) {
  TVEZuDFe Componente;
  // Keeps the key file inside the fixture's folder, away from the component's own default
  // location.
  Componente.Configuracoes().ArquivoChave = (FPasta / "chave").string();
  TIniFile Ini((FPasta / "conf.ini").string());
  Componente.Configuracoes().GravaNoIni(Ini);
  // A plain component has no section of its own, unlike TDFeTeste, which adds "TST". Comparing
  // vectors fixes the order of the sections as well.
  EXPECT_EQ(Ini.ReadSections(), (std::vector<std::string>{"DFe", "Proxy"}));
}

// Saves one component and loads the file into a second one. Values such as PR, where a fresh
// component starts with SP, make a key that was not read show up as a failure.
TEST_F(DFeConfiguracoes, IniGravaELeTodasAsChaves) {
  TDFeTeste Origem(FPasta);
  TConfiguracoes& C = Origem.Configuracoes();
  C.Geral().AtribuiSSLLib(libOpenSSL);
  C.Geral().FormaEmissao = teSVCAN;
  C.Geral().Salvar = false;
  C.Geral().ExibirErroSchema = false;
  C.Geral().AtribuiFormatoAlerta("%MSG%");
  C.Geral().RetirarAcentos = false;
  C.Geral().IdentarXML = true;
  C.Geral().ValidarDigest = false;
  C.WebServices().AtribuiUF("PR");
  C.WebServices().TimeZoneConf.AtribuiModoDeteccao(tzManual);
  C.WebServices().TimeZoneConf.AtribuiTimeZoneStr("-04:00");
  C.WebServices().AtribuiProxyHost("proxy.local");
  C.WebServices().AtribuiProxyPort("8080");
  C.WebServices().AtribuiProxyUser("eu");
  C.WebServices().AtribuiProxyPass("senha-proxy");
  C.WebServices().Ambiente = taProducao;
  C.WebServices().Salvar = true;
  C.WebServices().AtribuiTimeOut(9000);
  C.WebServices().AtribuiTimeOutPorThread(true);
  C.WebServices().Visualizar = true;
  C.WebServices().AjustaAguardaConsultaRet = true;
  C.WebServices().AguardarConsultaRet = 3000;
  C.WebServices().AtribuiIntervaloTentativas(2500);
  C.WebServices().AtribuiTentativas(9);
  C.WebServices().AtribuiSSLType(LT_TLSv1_3);
  C.WebServices().QuebradeLinha = ";";
  C.Certificados().AtribuiURLPFX("https://certificados.local/a.pfx");
  C.Certificados().AtribuiArquivoPFX("/certificados/a.pfx");
  // The length is given because the data holds a zero byte; built from the literal alone the
  // string would stop after "\x30\x82". The INI is text, so all four bytes must survive whatever
  // encoding is used there.
  C.Certificados().AtribuiDadosPFX(std::string("\x30\x82\x00\xFF", 4));
  C.Certificados().AtribuiSenha("senha-pfx");
  C.Certificados().AtribuiNumeroSerie("ABC");
  C.Certificados().VerificarValidade = false;
  C.Certificados().AtribuiArquivoCA("/certificados/icp.pem");
  C.Arquivos().AtribuiPathSchemas("/esquemas");
  C.Arquivos().Salvar = false;
  C.Arquivos().AdicionarLiteral = true;
  C.Arquivos().SepararPorCNPJ = true;
  C.Arquivos().SepararPorIE = true;
  C.Arquivos().SepararPorModelo = true;
  C.Arquivos().SepararPorAno = true;
  // The month is not assigned anywhere in this test; it is expected as true after loading because
  // this setter turns it on.
  C.Arquivos().AtribuiSepararPorDia(true);
  C.Arquivos().DownloadDFe = {"/baixados", true};
  C.RespTec().IdCSRT = 7;
  C.RespTec().CSRT = "segredo-csrt";
  TIniFile Ini((FPasta / "conf.ini").string());
  C.GravaNoIni(Ini);

  // Built on the same FPasta, so it uses the same key file as Origem and can open the secrets just
  // saved.
  TDFeTeste Destino(FPasta);
  TConfiguracoes& D = Destino.Configuracoes();
  D.LeDoIni(Ini);
  EXPECT_EQ(D.Geral().SSLLib(), libOpenSSL);
  EXPECT_EQ(D.Geral().FormaEmissao, teSVCAN);
  EXPECT_FALSE(D.Geral().Salvar);
  EXPECT_FALSE(D.Geral().ExibirErroSchema);
  EXPECT_EQ(D.Geral().FormatoAlerta(), "%MSG%");
  EXPECT_FALSE(D.Geral().RetirarAcentos);
  // Not changed in Origem, so this is the initial value after the round trip.
  EXPECT_TRUE(D.Geral().RetirarEspacos);
  EXPECT_TRUE(D.Geral().IdentarXML);
  EXPECT_FALSE(D.Geral().ValidarDigest);
  EXPECT_EQ(D.WebServices().UF(), "PR");
  EXPECT_EQ(D.WebServices().TimeZoneConf.ModoDeteccao(), tzManual);
  EXPECT_EQ(D.WebServices().TimeZoneConf.TimeZoneStr(), "-04:00");
  EXPECT_EQ(D.WebServices().ProxyHost(), "proxy.local");
  EXPECT_EQ(D.WebServices().ProxyPort(), "8080");
  EXPECT_EQ(D.WebServices().ProxyUser(), "eu");
  EXPECT_EQ(D.WebServices().ProxyPass(), "senha-proxy");
  EXPECT_EQ(D.WebServices().Ambiente, taProducao);
  EXPECT_TRUE(D.WebServices().Salvar);
  EXPECT_EQ(D.WebServices().TimeOut(), 9000);
  EXPECT_TRUE(D.WebServices().TimeOutPorThread());
  EXPECT_TRUE(D.WebServices().Visualizar);
  EXPECT_TRUE(D.WebServices().AjustaAguardaConsultaRet);
  EXPECT_EQ(D.WebServices().AguardarConsultaRet, 3000u);
  EXPECT_EQ(D.WebServices().IntervaloTentativas(), 2500u);
  EXPECT_EQ(D.WebServices().Tentativas(), 9);
  EXPECT_EQ(D.WebServices().SSLType(), LT_TLSv1_3);
  EXPECT_EQ(D.WebServices().QuebradeLinha, ";");
  EXPECT_EQ(D.Certificados().URLPFX(), "https://certificados.local/a.pfx");
  EXPECT_EQ(D.Certificados().ArquivoPFX(), "/certificados/a.pfx");
  EXPECT_EQ(D.Certificados().DadosPFX(), std::string("\x30\x82\x00\xFF", 4));
  EXPECT_EQ(D.Certificados().Senha(), "senha-pfx");
  EXPECT_EQ(D.Certificados().NumeroSerie(), "ABC");
  EXPECT_FALSE(D.Certificados().VerificarValidade);
  EXPECT_EQ(D.Certificados().ArquivoCA(), "/certificados/icp.pem");
  EXPECT_EQ(D.Arquivos().PathSalvar(), (FPasta / "docs").string() + "/");
  // PathSchemas gains a trailing slash when assigned, whereas the plain field PathDownload below
  // comes back exactly as written.
  EXPECT_EQ(D.Arquivos().PathSchemas(), "/esquemas/");
  EXPECT_EQ(D.Arquivos().IniServicos(), (FPasta / "servicos.ini").string());
  EXPECT_FALSE(D.Arquivos().Salvar);
  EXPECT_TRUE(D.Arquivos().AdicionarLiteral);
  EXPECT_TRUE(D.Arquivos().SepararPorCNPJ);
  EXPECT_TRUE(D.Arquivos().SepararPorIE);
  EXPECT_TRUE(D.Arquivos().SepararPorModelo);
  EXPECT_TRUE(D.Arquivos().SepararPorAno);
  EXPECT_TRUE(D.Arquivos().SepararPorMes());
  EXPECT_TRUE(D.Arquivos().SepararPorDia());
  EXPECT_EQ(D.Arquivos().DownloadDFe.PathDownload, "/baixados");
  EXPECT_TRUE(D.Arquivos().DownloadDFe.SepararPorNome);
  EXPECT_EQ(D.RespTec().IdCSRT, 7);
  EXPECT_EQ(D.RespTec().CSRT, "segredo-csrt");

  // A key missing from the file keeps the current value.
  Ini.DeleteKey("TST", "Tentativas");
  Ini.DeleteKey("Proxy", "Senha");
  TDFeTeste Outro(FPasta);
  // The current values must be set before loading. 2 and "atual" differ from the 9 and
  // "senha-proxy" saved earlier, so neither can be mistaken for a leftover of the file.
  Outro.Configuracoes().WebServices().AtribuiTentativas(2);
  Outro.Configuracoes().WebServices().AtribuiProxyPass("atual");
  Outro.Configuracoes().LeDoIni(Ini);
  EXPECT_EQ(Outro.Configuracoes().WebServices().Tentativas(), 2);
  EXPECT_EQ(Outro.Configuracoes().WebServices().ProxyPass(), "atual");
}

TEST_F(DFeConfiguracoes, SegredosNuncaFicamEmClaroNoIni) {
  TDFeTeste Componente(FPasta);
  TConfiguracoes& C = Componente.Configuracoes();
  // A ChaveCifra is set on purpose: even then, saving must not fall back to the older repeated key
  // form, which the loop below looks for.
  C.ChaveCifra = "chave-antiga";
  C.WebServices().AtribuiProxyPass("senha-proxy");
  C.Certificados().AtribuiSenha("senha-pfx");
  C.RespTec().CSRT = "segredo-csrt";
  TIniFile Ini((FPasta / "conf.ini").string());
  C.GravaNoIni(Ini);
  const std::string Texto = LeArquivo(FPasta / "conf.ini");
  // Looks for each secret as plain text, as bare Base64 and as the Base64 of the repeated key
  // cipher, since the last two can be undone by whoever holds the file and the key.
  for (const char* Segredo : {"senha-proxy", "senha-pfx", "segredo-csrt"}) {
    SCOPED_TRACE(Segredo);
    EXPECT_EQ(Texto.find(Segredo), std::string::npos);
    EXPECT_EQ(Texto.find(CodificaBase64(Segredo)), std::string::npos);
    EXPECT_EQ(Texto.find(CodificaBase64(CifraChaveRepetida(Segredo, C.ChaveCifra))),
              std::string::npos);
  }
  // The colon is not a Base64 character, so this prefix cannot be confused with an older value
  // that is plain Base64.
  EXPECT_TRUE(Ini.ReadString("Proxy", "Senha", "").starts_with("AES1:"));
  struct stat Estado {};
  // Saving has to leave the key file on disk. The assertion stops the test if it is absent,
  // because Estado would then hold only zeros.
  ASSERT_EQ(stat((FPasta / "chave").c_str(), &Estado), 0);
  // The mask drops the file type bits; 0600 lets only the owner read and write the key.
  EXPECT_EQ(Estado.st_mode & 0777, 0600u);

  // Another key file does not open them.
  TDFeTeste Outro(FPasta);
  Outro.Configuracoes().ArquivoChave = (FPasta / "outra-chave").string();
  // The wrong key must raise an error; loading garbage or an empty password in silence would
  // surface much later, as a refused certificate or proxy login.
  EXPECT_THROW(Outro.Configuracoes().LeDoIni(Ini), ECriptografia);
}

TEST_F(DFeConfiguracoes, LeFormasAntigasDosSegredos) {
  const struct {
    const char* Nome;
    // Without a ChaveCifra, the three secrets are stored in three ways: the proxy password
    // ciphered with the proxy host as key, the certificate password as bare Base64 and the CSRT as
    // plain text. With "k9", all three are ciphered under it and then encoded.
    std::string ChaveCifra, Proxy, Senha, Csrt;
  } Casos[] = {
      {"sem chave de cifra", "", CodificaBase64(CifraChaveRepetida("pp", "proxy.local")),
       CodificaBase64("pfx"), "csrt"},
      {"com chave de cifra", "k9", CodificaBase64(CifraChaveRepetida("pp", "k9")),
       CodificaBase64(CifraChaveRepetida("pfx", "k9")),
       CodificaBase64(CifraChaveRepetida("csrt", "k9"))},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // One file per case, so no key from the first can be picked up by the second.
    TIniFile Ini((FPasta / (std::string(Caso.Nome) + ".ini")).string());
    // In the first case the host is the key to the proxy password, so it must be in the file for
    // "pp" to be recovered.
    Ini.WriteString("Proxy", "Servidor", "proxy.local");
    Ini.WriteString("Proxy", "Senha", Caso.Proxy);
    Ini.WriteString("DFe", "Senha", Caso.Senha);
    Ini.WriteString("TST", "CSRT", Caso.Csrt);
    TDFeTeste Componente(FPasta);
    // Must be set before LeDoIni, which needs it to decipher; the key is not among the values
    // written to this file.
    Componente.Configuracoes().ChaveCifra = Caso.ChaveCifra;
    Componente.Configuracoes().LeDoIni(Ini);
    EXPECT_EQ(Componente.Configuracoes().WebServices().ProxyPass(), "pp");
    EXPECT_EQ(Componente.Configuracoes().Certificados().Senha(), "pfx");
    EXPECT_EQ(Componente.Configuracoes().RespTec().CSRT, "csrt");
  }
}

TEST_F(DFeConfiguracoes, CopiaTodasAsSecoes) {
  TDFeTeste Origem(FPasta);
  TConfiguracoes& C = Origem.Configuracoes();
  C.WebServices().AtribuiUF("BA");
  C.WebServices().NomeRecursoServicos = "VEZuNFeServicos";
  C.WebServices().Params = {"[X]", "a=1"};
  C.WebServices().TimeZoneConf.AtribuiModoDeteccao(tzPCN);
  C.Certificados().AtribuiSenha("pfx");
  C.Arquivos().OrdenacaoPath.Acrescenta().Item = opIE;
  C.Arquivos().AtribuiSepararPorDia(true);
  C.RespTec().CSRT = "csrt";
  // Leaves the preset, which is why the copy is expected to report libCustom.
  C.Geral().AtribuiSSLXmlSignLib(xsXmlSec);
  // A different folder gives Destino another PathSalvar at first, so finding the one from C
  // afterwards proves that it was copied.
  TDFeTeste Destino(FPasta / "outra");
  Destino.Configuracoes().Copia(C);
  const TConfiguracoes& D = Destino.Configuracoes();
  EXPECT_EQ(D.WebServices().UF(), "BA");
  EXPECT_EQ(D.WebServices().NomeRecursoServicos, "VEZuNFeServicos");
  EXPECT_EQ(D.WebServices().Params, C.WebServices().Params);
  EXPECT_EQ(D.WebServices().TimeZoneConf.ModoDeteccao(), tzPCN);
  EXPECT_EQ(D.Certificados().Senha(), "pfx");
  // Guards the LeItem(0) that follows, which needs at least one item.
  ASSERT_EQ(D.Arquivos().OrdenacaoPath.Quantidade(), 1u);
  EXPECT_EQ(Destino.Configuracoes().Arquivos().OrdenacaoPath.LeItem(0).Item, opIE);
  EXPECT_EQ(D.Arquivos().PathSalvar(), C.Arquivos().PathSalvar());
  EXPECT_TRUE(D.Arquivos().SepararPorDia());
  EXPECT_EQ(D.RespTec().CSRT, "csrt");
  EXPECT_EQ(D.Geral().SSLLib(), libCustom);
  // Copia must also bring the destination's own SSL object up to date, not only its configuration.
  EXPECT_EQ(Destino.SSL().SSLXmlSignLib, xsXmlSec);
}
