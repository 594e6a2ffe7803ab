/*
 * Checks the parts of the NF-e component that need no server: status notification, classification
 * of response codes, choice of service address and contingency, schema file names, contingency key
 * and NFC-e QR code. Keys and hashes are compared with values worked out by python3, so an error
 * in the library's own arithmetic cannot confirm itself. Most tests build a new component for each
 * case and set its configuration before calling it, which keeps one case's settings out of the
 * next. The tables name their cases through SCOPED_TRACE.
 */
#include "fiscal/nfe/VEZuNFe.h"

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/nfe/NFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

// python3 evaluates an expression over the text given; its printed answer.
std::string Python(const std::string& Expressao, const std::string& Texto) {
  std::string Saida;
  // Texto travels as a separate argument and is read from sys.argv, so quotes or symbols in it
  // cannot break the program. Expressao is pasted into the code and must be valid Python.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/python3", "-c",
                             "import hashlib,sys; t=sys.argv[1]; print(" + Expressao + ")", Texto},
                            &Saida),
            0);
  while (!Saida.empty() && (Saida.back() == '\n' || Saida.back() == '\r')) Saida.pop_back();
  return Saida;
}

// Upper case, because the hash in the QR code is compared letter by letter.
std::string Sha1(const std::string& Texto) {
  return Python("hashlib.sha1(t.encode()).hexdigest().upper()", Texto);
}

std::string Hexa(const std::string& Texto) { return Python("t.encode().hex()", Texto); }
std::string HexaMaiusculo(const std::string& Texto) {
  return Python("t.encode().hex().upper()", Texto);
}

}  // namespace

TEST(VEZuNFe, EstadoOperacaoAvisaSoNaMudanca) {
  TVEZuNFe Componente;
  int Avisos = 0;
  Componente.OnStatusChange = [&] { ++Avisos; };
  Componente.AtribuiStatus(stNFeConsulta);
  // Repeating the current status must not notify. The three calls give two notices, one for
  // entering the query and one for going idle.
  Componente.AtribuiStatus(stNFeConsulta);
  Componente.AtribuiStatus(stIdle);
  EXPECT_EQ(Avisos, 2);
  EXPECT_EQ(Componente.EstadoOperacao(), stIdle);
}

TEST(VEZuNFe, CodigosDeResposta) {
  for (int cStat : {100, 110, 150, 301, 302, 303}) {
    SCOPED_TRACE(cStat);
    EXPECT_TRUE(TVEZuNFe::VerificaStatusConfirmado(cStat));
    // Confirmed codes also count as processed, including the denials 110, 301, 302 and 303, but
    // never as cancelled.
    EXPECT_TRUE(TVEZuNFe::VerificaStatusProcessado(cStat));
    EXPECT_FALSE(TVEZuNFe::VerificaStatusCancelado(cStat));
  }
  for (int cStat : {101, 135, 151, 155}) {
    SCOPED_TRACE(cStat);
    EXPECT_TRUE(TVEZuNFe::VerificaStatusCancelado(cStat));
    EXPECT_FALSE(TVEZuNFe::VerificaStatusConfirmado(cStat));
  }
  // 204 is outside the processed group.
  EXPECT_FALSE(TVEZuNFe::VerificaStatusProcessado(204));
}

TEST(VEZuNFe, UsaServicoAutorizacao) {
  // With layout 3.10 the answer depends on model and state: NFC-e is false for state 13 and true
  // for 35. In 4.00 state 13 is true as well, and the 2.00 and 3.00 rows are false.
  const struct {
    TdfVersaoDF Versao;
    TdfModeloDF Modelo;
    int cUF;
    bool Autorizacao;
  } Casos[] = {
      {ve200, moNFe, 35, false}, {ve310, moNFe, 13, true},  {ve310, moNFCe, 13, false},
      {ve310, moNFCe, 35, true}, {ve400, moNFCe, 13, true}, {ve300, moNFe, 35, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Versao) + "/" + std::to_string(C.Modelo) + "/" +
                 std::to_string(C.cUF));
    EXPECT_EQ(TVEZuNFe::UsaServicoAutorizacao(C.Versao, C.Modelo, C.cUF), C.Autorizacao);
  }
}

TEST(VEZuNFe, ServicoDoLayoutNaContingenciaSVC) {
  // Under contingency the address is that of the virtual service and not the state's: SP in SVC-AN
  // goes to sefazvirtual.fazenda.gov.br, and in normal emission to fazenda.sp.gov.br.
  const struct {
    TdfTipoEmissao Emissao;
    const char* UF;
    const char* Endereco;
  } Casos[] = {
      {teSVCAN, "SP", "sefazvirtual.fazenda.gov.br"},
      {teSVCRS, "AM", "svrs.rs.gov.br"},
      {teNormal, "SP", "fazenda.sp.gov.br"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Endereco);
    TVEZuNFe Componente;
    Componente.Configuracoes().Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
    Componente.Configuracoes().WebServices().AtribuiUF(C.UF);
    Componente.Configuracoes().WebServices().Ambiente = taProducao;
    Componente.Configuracoes().Geral().FormaEmissao = C.Emissao;
    double Versao = 0;
    std::string URL, Servico, SoapAction;
    // Version, address, service and action are returned through the reference arguments.
    Componente.LeServicoDoLayout(snAutorizacao, Versao, URL, Servico, SoapAction);
    EXPECT_NE(URL.find(C.Endereco), std::string::npos) << URL;
    EXPECT_EQ(Versao, 4.0);
    EXPECT_EQ(Componente.LeVersaoDoLayout(snStatusServico), "4.00");
  }
}

// Every state with its SVC as the official contingency table lists it.
TEST(VEZuNFe, ContingenciaSVCDeCadaEstado) {
  const struct {
    const char* UF;
    TdfTipoEmissao SVC;
  } Estados[] = {
      {"AC", teSVCAN}, {"AL", teSVCAN}, {"AM", teSVCRS}, {"AP", teSVCAN}, {"BA", teSVCRS}, {"CE", teSVCAN},
      {"DF", teSVCAN}, {"ES", teSVCAN}, {"GO", teSVCRS}, {"MA", teSVCRS}, {"MG", teSVCAN}, {"MS", teSVCRS},
      {"MT", teSVCRS}, {"PA", teSVCAN}, {"PB", teSVCAN}, {"PE", teSVCRS}, {"PI", teSVCAN}, {"PR", teSVCRS},
      {"RJ", teSVCAN}, {"RN", teSVCAN}, {"RO", teSVCAN}, {"RR", teSVCAN}, {"RS", teSVCAN}, {"SC", teSVCAN},
      {"SE", teSVCAN}, {"SP", teSVCAN}, {"TO", teSVCAN},
  };
  for (const auto& E : Estados) {
    SCOPED_TRACE(E.UF);
    EXPECT_EQ(ContingenciaSVCDaUF(E.UF), E.SVC);
    // The SVC that does not serve this state, which must be refused.
    const TdfTipoEmissao Outra = E.SVC == teSVCAN ? teSVCRS : teSVCAN;
    // In contingency the service is looked up under a pseudo-state, SVC-AN or SVC-RS. In normal
    // emission the state's own code comes back unchanged.
    EXPECT_EQ(UFDoServicoNFe(E.SVC, E.UF), E.SVC == teSVCAN ? "SVC-AN" : "SVC-RS");
    EXPECT_THROW(UFDoServicoNFe(Outra, E.UF), EVEZuNFeException);
    EXPECT_EQ(UFDoServicoNFe(teNormal, E.UF), E.UF);
  }
}

// The component refuses the SVC that is not the state's, before any address is read.
TEST(VEZuNFe, RecusaASVCDeOutroEstado) {
  const struct {
    TdfTipoEmissao Emissao;
    const char* UF;
    const char* Mensagem;
  } Casos[] = {
      {teSVCAN, "BA", "A UF BA não é atendida pela contingência SVC-AN, e sim pela SVC-RS."},
      {teSVCRS, "SP", "A UF SP não é atendida pela contingência SVC-RS, e sim pela SVC-AN."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.UF);
    TVEZuNFe Componente;
    Componente.Configuracoes().Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
    Componente.Configuracoes().WebServices().AtribuiUF(C.UF);
    Componente.Configuracoes().Geral().FormaEmissao = C.Emissao;
    double Versao = 0;
    std::string URL, Servico, SoapAction;
    try {
      Componente.LeServicoDoLayout(snAutorizacao, Versao, URL, Servico, SoapAction);
      ADD_FAILURE() << "aceitou " << URL;
    } catch (const EVEZuNFeException& E) {
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
    // The address is still empty after the throw, so a caller that swallows the exception has no
    // wrong server to send to.
    EXPECT_TRUE(URL.empty());
  }
}

TEST(VEZuNFe, ArquivosDeSchemaEntreOsOficiais) {
  TVEZuNFe Componente;
  TConfiguracoesNFe& C = Componente.Configuracoes();
  C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
  const std::string Pasta = C.Arquivos().PathSchemas();
  const struct {
    TServicoNFe Layout;
    const char* Arquivo;
  } Servicos[] = {{snAutorizacao, "nfe_v4.00.xsd"},
                  {snStatusServico, "consStatServ_v4.00.xsd"},
                  {snConsultaCadastro, "consCad_v2.00.xsd"}};
  for (const auto& S : Servicos) {
    SCOPED_TRACE(S.Arquivo);
    // The taxpayer registry query has its own layout version, 2.00, while the other two services
    // use 4.00. The number becomes the file name's suffix: 4.0 gives "_v4.00.xsd".
    const double Versao = S.Layout == snConsultaCadastro ? 2.0 : 4.0;
    EXPECT_EQ(Componente.MontaNomeArquivoSchema(S.Layout, Versao), Pasta + S.Arquivo);
  }
  EXPECT_EQ(Componente.MontaNomeArquivoSchemaEvento(TSchemaNFe::schEnvCCe, 1.0),
            Pasta + "e110110_v1.00.xsd");
  EXPECT_EQ(Componente.MontaNomeArquivoSchemaEvento(TSchemaNFe::schEnvEPEC, 1.0),
            Pasta + "e110140NFe_v1.00.xsd");
  // EPEC has one schema per model, so the same call now gives the NFCe file. The correction
  // letter's name carries no model.
  C.Geral().AtribuiModeloDF(moNFCe);
  EXPECT_EQ(Componente.MontaNomeArquivoSchemaEvento(TSchemaNFe::schEnvEPEC, 1.0),
            Pasta + "e110140NFCe_v1.00.xsd");
  // Version 0 means there is no layout to name, and the result is empty instead of a path to a
  // missing file.
  EXPECT_EQ(Componente.MontaNomeArquivoSchemaEvento(TSchemaNFe::schEnvCCe, 0), "");
  // The names were only compared as text so far; this makes sure the files are present in the
  // schema folder.
  for (const char* Arquivo : {"e110110_v1.00.xsd", "e110140NFe_v1.00.xsd", "e110140NFCe_v1.00.xsd"})
    EXPECT_TRUE(fs::exists(Pasta + Arquivo)) << Arquivo;
}

TEST(VEZuNFe, ChaveDeContingenciaConfereComCalculoIndependente) {
  // Modulo 11 weights for the first 35 digits: 2 to 9 repeated from the right, which leaves 4, 3,
  // 2 for the leftmost three.
  const char* Pesos = "43298765432987654329876543298765432";
  const struct {
    const char* Caso;
    bool Exterior;
    const char* Inicio;
  } Casos[] = {{"comprador estrangeiro", true, "99"}, {"comprador no país", false, "33"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheVendaEmpresa(Nota);
    Nota.ide.tpEmis = teFSDA;
    // State "EX" marks a foreign buyer: the key then starts with 99 and has 14 zeros in place of
    // the CNPJ.
    if (C.Exterior) Nota.dest.enderDest.UF = "EX";
    const std::string Chave = TVEZuNFe::MontaChaveContingencia(Nota);
    ASSERT_EQ(Chave.size(), 36u);
    EXPECT_EQ(Chave.substr(0, 2), C.Inicio);
    EXPECT_EQ(Chave.substr(2, 1), "5");
    EXPECT_EQ(Chave.substr(3, 14), C.Exterior ? std::string(14, '0') : "11444777000161");
    EXPECT_EQ(Chave.substr(33, 2), "15");
    // The check digit is 11 minus the remainder of the weighted sum by 11, or 0 when the remainder
    // is 0 or 1. A remainder of 5 gives 6; a remainder of 1 would give 10, which is not a digit.
    const std::string Digito = Python(
        "(lambda r: 0 if r < 2 else 11 - r)(sum(int(a) * int(b) for a, b in zip(t, '" +
            std::string(Pesos) + "')) % 11)",
        Chave.substr(0, 35));
    EXPECT_EQ(Chave.substr(35), Digito);
  }
}

namespace {

// A signed NFC-e with the fields its QR code takes.
TNFe NotaDoQrCode(int cUF, const std::string& Chave, TDateTime Emissao, const std::string& Fuso) {
  TNFe N;
  N.infNFe.versao = 4.0;
  N.infNFe.Id = "NFe" + Chave;
  N.ide.cUF = cUF;
  N.ide.tpAmb = taHomologacao;
  N.ide.dEmi = Emissao;
  N.ide.FusoEmi = {Emissao, Fuso};
  // Punctuated on purpose: the QR code must carry the digits alone, 11444777000161.
  N.dest.CNPJCPF = "11.444.777/0001-61";
  // One decimal in, two out: 25.5 has to appear as 25.50.
  N.total.ICMSTot.vNF = Currency::DeTexto("25.5");
  N.total.ICMSTot.vICMS = Currency::DeTexto("4.59");
  N.Signature.DigestValue = "ZGlnZXN0ZGlnZXN0ZGlnZXN0ZGk=";
  return N;
}

}  // namespace

TEST(VEZuNFe, QrCodeConfereComSha1Independente) {
  FusoDosEstados Fuso;
  const std::string Chave = "35240311222333000181650010000012341123456780";
  // The 35th digit of the key is the emission type: 1 in the key above, 9 here. It is what makes
  // the version 2 code take the offline form, with the emission day, the total and the digest
  // added.
  const std::string ChaveOffline = "35240311222333000181650010000012349123456789";
  const TDateTime Emissao = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0);
  const std::string Digest = "ZGlnZXN0ZGlnZXN0ZGlnZXN0ZGk=";
  const std::string CSC = "ABCDEF0123456789";
  struct TCaso {
    const char* Caso;
    int cUF;
    TdfVersaoQrCode Versao;
    std::string Chave;
    std::string Fuso;     // the offset the note's dhEmi carries
    // The same string is hashed and shown in the address, so one field serves both checks.
    std::string Entrada;  // what is hashed before the CSC id
    std::string Base;
  };
  const std::string Sp = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode";
  const std::string Rj = "http://www4.fazenda.rj.gov.br/consultaNFCe/QRCode";
  const TCaso Casos[] = {
      {"versão 2 online", 35, veqr200, Chave, "-03:00", Chave + "|2|2|", Sp},
      {"versão 2 offline", 35, veqr200, ChaveOffline, "-03:00", ChaveOffline + "|2|2|15|25.50|" + Hexa(Digest) + "|",
       Sp},
      {"versão 1 em SP", 35, veqr100, Chave, "-03:00",
       "chNFe=" + Chave + "&nVersao=100&tpAmb=2&cDest=11444777000161&dhEmi=" + Hexa("2024-03-15T10:30:00-03:00") +
           "&vNF=25.50&vICMS=4.59&digVal=" + Hexa(Digest) + "&cIdToken=",
       Sp},
      {"versão 1 com o fuso da própria nota", 35, veqr100, Chave, "-02:00",
       "chNFe=" + Chave + "&nVersao=100&tpAmb=2&cDest=11444777000161&dhEmi=" + Hexa("2024-03-15T10:30:00-02:00") +
           "&vNF=25.50&vICMS=4.59&digVal=" + Hexa(Digest) + "&cIdToken=",
       Sp},
      {"versão 1 no RJ", 33, veqr100, Chave, "-03:00",
       "chNFe=" + Chave +
           "&nVersao=100&tpAmb=2&cDest=11444777000161&dhEmi=" + HexaMaiusculo("2024-03-15T10:30:00-03:00") +
           "&vNF=25.50&vICMS=4.59&digVal=" + HexaMaiusculo(Digest) + "&cIdToken=",
       Rj},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuNFe Componente;
    TGeralConfNFe& G = Componente.Configuracoes().Geral();
    G.AtribuiIdCSC("1");
    G.AtribuiCSC(CSC);
    G.VersaoQRCode = C.Versao;
    const std::string Qr = Componente.MontaUrlQrCode(NotaDoQrCode(C.cUF, C.Chave, Emissao, C.Fuso));
    // Version 2 uses the CSC id without leading zeros, version 1 pads it to six digits: "1"
    // becomes "000001".
    const std::string Id = C.Versao == veqr200 ? "1" : "000001";
    // The CSC comes last in the hashed text and appears nowhere in the address; only the hash
    // shows that it was known.
    const std::string Hash = Sha1(C.Entrada + Id + CSC);
    if (C.Versao == veqr200) {
      EXPECT_EQ(Qr, C.Base + "?p=" + C.Entrada + Id + "|" + Hash);
    } else {
      ASSERT_TRUE(Qr.starts_with(C.Base)) << Qr;
      // The extra character skipped is the separator between the address and its parameters.
      const std::string Resto = Qr.substr(C.Base.size() + 1);
      EXPECT_EQ(Resto, C.Entrada + Id + "&cHashQRCode=" + Hash);
    }
  }
}

// Version 3 online carries only the key, the version and the environment,
// and needs no CSC.
TEST(VEZuNFe, QrCodeVersao3OnlineSemCSC) {
  const std::string Chave = "35240311222333000181650010000012341123456780";
  TVEZuNFe Componente;
  // No CSC is configured, and the address ends without a hash.
  Componente.Configuracoes().Geral().VersaoQRCode = veqr300;
  EXPECT_EQ(Componente.MontaUrlQrCode(NotaDoQrCode(35, Chave, 45000, "-03:00")),
            "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + Chave + "|3|2");
}

TEST(VEZuNFe, QrCodeSemCSCRecusado) {
  // Both versions hash the CSC, so its absence has to stop the code from being built.
  for (TdfVersaoQrCode Versao : {veqr100, veqr200}) {
    SCOPED_TRACE(Versao);
    TVEZuNFe Componente;
    Componente.Configuracoes().Geral().VersaoQRCode = Versao;
    try {
      Componente.MontaUrlQrCode(NotaDoQrCode(35, std::string(44, '1'), 45000, ""));
      FAIL();
    } catch (const EVEZuNFeException& E) {
      EXPECT_STREQ(E.what(), "CSC não informado para o QR-Code da NFC-e");
    }
  }
}

TEST(VEZuNFe, VersaoDoQrCodeEEnderecoDeConsulta) {
  // Layout 3.10 gives veqr000 whatever version is configured. In 4.00 an unset version is raised
  // to veqr100 and the others are kept.
  EXPECT_EQ(TVEZuNFe::IdentificaVersaoQrCode(veqr200, ve310), veqr000);
  EXPECT_EQ(TVEZuNFe::IdentificaVersaoQrCode(veqr000, ve400), veqr100);
  EXPECT_EQ(TVEZuNFe::IdentificaVersaoQrCode(veqr200, ve400), veqr200);
  EXPECT_EQ(TVEZuNFe::IdentificaVersaoQrCode(veqr300, ve400), veqr300);
  EXPECT_EQ(TVEZuNFe::IdentificaVersaoQrCode(veqr300, ve310), veqr000);
  TVEZuNFe Componente;
  EXPECT_EQ(Componente.MontaUrlConsultaNFCe(35, taProducao, 4.0),
            "https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica");
}
