// The NFS-e transmission form over the real module and database: a saved
// service invoice sent through the program's ABRASF 2 provider to a fake
// municipality on 127.0.0.1 (HTTPS, test CA), the request checked by xmllint
// against the ABRASF schema of its version and by xmlsec1, the result lines
// read from the form shown, and the NFS-e returned stored on the invoice;
// each case on the session in this process and over the application server
// by TLS on 127.0.0.1.
#include "forms/servicos/OperacoesNFSe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/fiscal/ConfiguracaoDFe.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/crypto/Segredos.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

// The code ties the company, the invoice's address and the section of the services table together.
// NotaEmitidaFalsa repeats it as literal text, so a change here has to be made there too.
constexpr int MunicipioTesteNFSe = 9950001;

// The ampersand comes last so that one level of escaping is undone: "&amp;lt;" becomes "&lt;".
// Replaced first, it would give "&lt;" to the later steps and end as "<".
std::string Desescapa(std::string Texto) {
  const std::pair<const char*, const char*> Trocas[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                                        {"&apos;", "'"}, {"&amp;", "&"}};
  // The search goes on after the text put in, so a "&" just produced isn't read again: "&amp;amp;"
  // ends as "&amp;" and the loop always ends.
  for (const auto& [De, Para] : Trocas)
    for (size_t P = 0; (P = Texto.find(De, P)) != std::string::npos; P += std::string(Para).size())
      Texto.replace(P, std::string(De).size(), Para);
  return Texto;
}

// One pass over the characters, so the ampersands it adds aren't escaped again. Quotes stay as
// they are, which is enough for text between tags.
std::string EscapaXml(const std::string& Texto) {
  std::string R;
  for (char C : Texto) {
    if (C == '&') R += "&amp;";
    else if (C == '<') R += "&lt;";
    else if (C == '>') R += "&gt;";
    else R += C;
  }
  return R;
}

// The message inside the request's nfseDadosMsg, as the provider wrote it.
std::string DadosDaRequisicao(const std::string& Corpo) {
  // The tag is looked for without attributes, and 14 is its length. When either tag is missing the
  // result is empty, and the schema check that follows in the tests fails on it.
  const size_t Inicio = Corpo.find("<nfseDadosMsg>");
  const size_t Fim = Corpo.find("</nfseDadosMsg>");
  if (Inicio == std::string::npos || Fim == std::string::npos) return {};
  return Desescapa(Corpo.substr(Inicio + 14, Fim - Inicio - 14));
}

// The answer travels as escaped text inside outputXML, the mirror of the request, whose message
// DadosDaRequisicao unescapes.
std::string EnvelopeSaatri(const std::string& Resposta) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
         "<RecepcionarLoteRpsSincronoResponse><outputXML>" +
         EscapaXml(Resposta) + "</outputXML></RecepcionarLoteRpsSincronoResponse></s:Body></s:Envelope>";
}

const char* const NsAbrasf = "http://www.abrasf.org.br/nfse.xsd";

// The municipality's answer issuing NFS-e 321 with code "XPTO4321" for the
// RPS the request declares.
std::string NotaEmitidaFalsa(const std::string& Dados) {
  // The opening tag is searched without its ">" because attributes may follow the name. The cut
  // runs to the end of the closing tag, and is empty when either end is missing.
  const size_t Inicio = Dados.find("<InfDeclaracaoPrestacaoServico");
  const std::string Fecho = "</InfDeclaracaoPrestacaoServico>";
  const size_t Fim = Dados.find(Fecho);
  const std::string Declaracao =
      Inicio == std::string::npos || Fim == std::string::npos ? "" : Dados.substr(Inicio, Fim + Fecho.size() - Inicio);
  // The client's data reaches the answer through the declaration copied from the request. The
  // issue date is 6 March, a day after the RPS, so the date stored later can be recognised as the
  // municipality's and not the invoice's own.
  return std::string("<EnviarLoteRpsSincronoResposta xmlns=\"") + NsAbrasf +
         "\"><NumeroLote>1</NumeroLote><DataRecebimento>2024-03-05T10:00:00</DataRecebimento>"
         "<Protocolo>PROT77</Protocolo><ListaNfse><CompNfse><Nfse versao=\"2.03\"><InfNfse Id=\"nfse321\">"
         "<Numero>321</Numero><CodigoVerificacao>XPTO4321</CodigoVerificacao>"
         "<DataEmissao>2024-03-06T09:30:00</DataEmissao><ValoresNfse><BaseCalculo>100.00</BaseCalculo>"
         "<Aliquota>2.00</Aliquota><ValorIss>2.00</ValorIss><ValorLiquidoNfse>100.00</ValorLiquidoNfse>"
         "</ValoresNfse><PrestadorServico><IdentificacaoPrestador><CpfCnpj><Cnpj>11222333000181</Cnpj>"
         "</CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal></IdentificacaoPrestador>"
         "<RazaoSocial>SERVICOS TESTE LTDA</RazaoSocial></PrestadorServico><OrgaoGerador>"
         "<CodigoMunicipio>9950001</CodigoMunicipio><Uf>SP</Uf></OrgaoGerador><DeclaracaoPrestacaoServico>" +
         Declaracao + "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse></ListaNfse>"
                      "</EnviarLoteRpsSincronoResposta>";
}

// The answer has a message list and no invoice, so the number and the verification code have
// nothing to come from.
std::string RecusaFalsa() {
  return std::string("<EnviarLoteRpsSincronoResposta xmlns=\"") + NsAbrasf +
         "\"><ListaMensagemRetorno><MensagemRetorno><Codigo>E160</Codigo><Mensagem>Tomador inexistente"
         "</Mensagem><Correcao>Informe o tomador</Correcao></MensagemRetorno></ListaMensagemRetorno>"
         "</EnviarLoteRpsSincronoResposta>";
}

// Company 1 of a municipality whose provider is the ABRASF 2.03 one, its
// XML and schema folders, credentials and the workstation's PFX; the RPS
// series 40 ("A"), the withholding service operation 21 and invoice 100:
// RPS 7 of 05/03/2024 for client 10, one service of 100,00 with ISS at 2 %.
class OperacoesNFSe : public ::testing::TestWithParam<TTransporte> {
protected:
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("kv_operacoes_nfse_" + std::to_string(::getpid()));
    // A folder left by a run with the same process id would make the links below fail, since
    // create_symlink doesn't replace an existing name.
    fs::remove_all(Pasta);
    // The schemas are laid out by provider and version, below the folder that CONFIGURACAOCOMUM
    // names. The main one is linked as nfse.xsd and the signature schema keeps its name beside it,
    // where a relative import finds it. XmlLint uses the same link.
    const fs::path Versao = Pasta / "esquemas" / "NFS-e" / "Saatri" / "2.03";
    fs::create_directories(Versao);
    fs::create_symlink(fs::path(KV_ESQUEMAS_NFSE) / "ABRASF/2.03/nfse_v203.xsd", Versao / "nfse.xsd");
    fs::create_symlink(fs::path(KV_ESQUEMAS_NFSE) / "ABRASF/2.03/xmldsig-core-schema20020212.xsd",
                       Versao / "xmldsig-core-schema20020212.xsd");
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), ""});
    // The table holds the fake's address, so the fake has to exist by now.
    EscreveTabelaMunicipios();
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    // Rows go in from parent to child: the series before the invoice, the product before its
    // grade, the invoice before its item and address. Invoice 100 starts with status 'N' and no
    // CODIGONOTA, so a number found later comes from a transmission. The web service password
    // holds an "&", which XML has to escape; the search in the saved files depends on that.
    Sessao.Executa({
        "update EMPRESAS set NOME = 'SERVICOS TESTE LTDA', CNPJ = '11.222.333/0001-81', CCM = '12345',"
        " CODIGOMUNICIPIO = '" + std::to_string(MunicipioTesteNFSe) + "', FK_ESTADOS = 35 where PK = 1",
        "update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" +
            (Pasta / "esquemas").string() + "') matching (PK)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIONFSEARQUIVOSXML,"
        " AMBIENTEPRODUCAONFE, SENHACERTIFICADODIGITAL, NFSEWSUSER, NFSEWSSENHA) values (1, 1, '" +
            (Pasta / "xml").string() + "', 'S', '" + GravaSegredo(TCertificadosTeste::Senha, Chave) +
            "', 'usuario', '" + GravaSegredo("s&nha", Chave) + "') matching (FK_EMPRESAS)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'RPS', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL, SERIERPS) values (40, 7, 'RPS', 1,"
        " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 1, 'S', 'S', 'A')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS, CODIGOSERVICO, FK_SITUACAOTRIBUTARIAISS)"
        " values (21, 21, 'SERVICOS', 'S', 2, 1, 1, 2, 'N', '01.07', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'ENGENHARIA', 'S', 1, 'S', 1)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
        " values (51, 1, 1, 'S1', 'MONTAGEM', 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (51, 51, 'S1',"
        " 'MONTAGEM', 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, FK_ENTIDADES, CODIGORPS,"
        " DATAEMISSAO, DATAEMISSAORPS, HORAEMISSAORPS, NOTASERVICO, ENTRADASAIDA, STATUSNOTA, NOMECLIENTE, CNPJ,"
        " VALORSERVICO, PERCENTUALISS, VALORISS, TOTALNOTASAIDA, SERVICONOMUNICIPIO, FK_SITUACAOTRIBUTARIAISS)"
        " values (100, 1, 40, 21, 10, 7, date '2024-03-05', date '2024-03-05', time '10:00:00', 'S', 'S',"
        " 'N', 'ENGENHARIA', '33.444.555/0001-81', 100, 2, 2, 100, 'S', 1)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, VALORISS) values (101, 100, 1, 51, 'MONTAGEM', 1, 100,"
        " 100, 2)",
        "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, BAIRRO,"
        " CIDADE, UF, CEP, CODIGOMUNICIPIO) values (102, 100, 2, 'RUA UM', '10', 'CENTRO', 'CIDADE TESTE',"
        " 'SP', '01001-000', '" + std::to_string(MunicipioTesteNFSe) + "')",
    });
    GravaIniCliente("Client", "ArqCertDigital", T.ClientePfx().string());
    // The fake's certificate comes from the test CA, so the workstation is told to accept that CA.
    GravaIniCliente("Client", "ArquivoCA", T.CA().string());
  }
  void TearDown() override {
    // The ini keys and the services table lie outside Pasta and would reach the next test, so they
    // are undone one by one.
    GravaIniCliente("Client", "ArqCertDigital", "");
    GravaIniCliente("Client", "ArquivoCA", "");
    fs::remove(ArquivoMunicipios());
    fs::remove_all(Pasta);
  }

  // The services table beside the program: the program's own with the test
  // municipality, whose every address is a route of the fake.
  static fs::path ArquivoMunicipios() { return NFSe::TVEZuNFSeX().Configuracoes().Arquivos().IniServicos(); }
  void EscreveTabelaMunicipios() {
    // A table from an earlier case names the address of a fake that is gone, so it is removed
    // before the new one is put together.
    fs::remove(ArquivoMunicipios());
    std::string Tabela = NFSe::TVEZuNFSeX().Configuracoes().WebServices().LeRecursoServicos();
    Tabela += "\n[" + std::to_string(MunicipioTesteNFSe) + "]\nNome=Cidade Teste\nUF=SP\nProvedor=Saatri\n"
              "Versao=2.03\n";
    // Six services in two environments give twelve lines, from ProRecepcionarSincrono to
    // HomGerarNFSe, all with the same address. Whichever call the provider chooses, it reaches the
    // fake.
    for (const char* Chave : {"RecepcionarSincrono", "Recepcionar", "ConsultarLote", "ConsultarSituacao",
                              "ConsultarNFSeRps", "GerarNFSe"})
      for (const char* Ambiente : {"Pro", "Hom"})
        Tabela += std::string(Ambiente) + Chave + "=" + Falso->Url("/nfse") + "\n";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(ArquivoMunicipios(), std::ios::binary) << Tabela;
  }

  // The route's answer to each request, made of what the request declares.
  void Responde(std::function<std::string(const std::string&)> Resposta) {
    // Resposta is captured by value because the fake calls it later, after this method has
    // returned.
    Falso->Responde("POST", "/nfse", "", [Resposta](const TRequisicaoRecebida& R) {
      TRespostaFalsa A;
      A.MimeType = "text/xml; charset=utf-8";
      A.Corpo = EnvelopeSaatri(Resposta(DadosDaRequisicao(R.Corpo)));
      return A;
    });
  }

  // The routine run for invoice 100: the result lines of the form it shows
  // (none when not shown).
  std::vector<std::string> Transmite() {
    std::vector<std::string> Linhas;
    // Linhas is filled by reference while AbreOperacoesNFSe is still running, so the handler must
    // be set before that call. If no form opens, the list stays empty.
    Janelas.QuandoAbrir([&Linhas](TCustomForm& F) {
      const std::string Texto = dynamic_cast<TOperacoesNFSe&>(F).mmNFSe->Text();
      size_t Inicio = 0;
      // Lines end in CR, and text after the last one is dropped: "a\rb\r" gives "a" and "b", with
      // no empty third line.
      for (size_t Fim; (Fim = Texto.find('\r', Inicio)) != std::string::npos; Inicio = Fim + 1)
        Linhas.push_back(Texto.substr(Inicio, Fim - Inicio));
      // Escape closes the result form, which lets the routine below return.
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreOperacoesNFSe(nullptr, 100, teNormal, true);
    return Linhas;
  }

  // An empty result means valid. Otherwise the program's output is returned, so a comparison with
  // "" prints the reason when it fails.
  std::string XmlLint(const std::string& Xml) const {
    const fs::path Arquivo = Pasta / "requisicao.xml";
    std::ofstream(Arquivo, std::ios::binary) << Xml;
    std::string Saida;
    const int Codigo = ExecutaPrograma({"/usr/bin/xmllint", "--noout", "--schema",
                                        (Pasta / "esquemas/NFS-e/Saatri/2.03/nfse.xsd").string(),
                                        Arquivo.string()},
                                       &Saida);
    return Codigo == 0 ? std::string() : Saida;
  }
  std::string XmlSec(const std::string& Xml) const {
    const fs::path Arquivo = Pasta / "assinado.xml";
    std::ofstream(Arquivo, std::ios::binary) << Xml;
    std::string Saida;
    // xmlsec1 has no schema here to tell it which attributes are identifiers, so Id is declared
    // for both signed elements; without that the signatures' references couldn't be resolved. The
    // signer's certificate must lead to the test CA.
    const int Codigo =
        ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", std::string(NsAbrasf) + ":InfDeclaracaoPrestacaoServico",
                         "--id-attr:Id", std::string(NsAbrasf) + ":LoteRps", "--trusted-pem", CertificadosTeste().CA().string(),
                         Arquivo.string()},
                        &Saida);
    return Codigo == 0 ? std::string() : Saida;
  }

  // The session is declared first, so it is built before the other members and destroyed after
  // them. GetParam decides its transport, which is how the same cases run both ways.
  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Falso;
};

TEST_P(OperacoesNFSe, EmiteEGuardaANotaDoMunicipio) {
  Responde(NotaEmitidaFalsa);
  const std::vector<std::string> Linhas = Transmite();
  // Stops here when nothing was sent, as the next step reads the last request; the last message
  // shown tells why.
  ASSERT_EQ(Falso->QuantasRecebidas(), 1u) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  const std::string Dados = DadosDaRequisicao(Falso->UltimaRecebida().Corpo);
  EXPECT_EQ(XmlLint(Dados), "") << Dados;
  EXPECT_EQ(XmlSec(Dados), "") << Dados;
  // The number comes from CODIGORPS. The series sent is 85, not the 'A' held by SERIERPS.
  EXPECT_NE(Dados.find("<Numero>7</Numero><Serie>85</Serie>"), std::string::npos) << Dados;
  EXPECT_NE(Dados.find("<ValorServicos>100.00</ValorServicos>"), std::string::npos) << Dados;

  // An increment of 0 reads the generator without moving it, so this is the batch number the
  // transmission has just used.
  const std::string Lote = Sessao.Valor("select gen_id(G_LOTENFE, 0) from RDB$DATABASE");
  const std::vector<std::string> Esperadas{
      "Método Executado: Automatico",
      " ",
      "Parâmetros de Envio",
      "Numero do Lote: " + Lote,
      " ",
      "Parâmetros de Retorno",
      "Data de Envio : 05/03/2024",
      "Numero do Prot: PROT77",
      "Numero da Nota: 321",
      "Link          : ",
      "Código Verif. : XPTO4321",
      "Sucesso       : True",
      " ",
      "NFS-e Numero....: 321",
      "Cod. Verificacao: XPTO4321",
      "Prestador.......: SERVICOS TESTE LTDA",
      "Tomador.........: ENGENHARIA",
  };
  // Two lines come after the fixed ones, the file's name and the closing remark. The size is
  // asserted because both are reached by position.
  ASSERT_EQ(Linhas.size(), Esperadas.size() + 2);
  EXPECT_EQ(std::vector<std::string>(Linhas.begin(), Linhas.begin() + Esperadas.size()), Esperadas);
  // The NFS-e kept below the XML folder, named by the number returned.
  const std::string Arquivo = Linhas[Esperadas.size()].substr(std::string("Nome do arquivo.: ").size());
  // The file's name isn't known beforehand, so its folder and its existence are checked instead of
  // the full text.
  EXPECT_TRUE(Arquivo.starts_with((Pasta / "xml").string())) << Arquivo;
  EXPECT_TRUE(fs::exists(Arquivo)) << Arquivo;
  EXPECT_EQ(Linhas.back(), "==> Xml da nota salvo na pasta e com o nome informado acima.");
  // The saved copies of the requests keep no password.
  int Salvos = 0;
  for (const auto& E : fs::recursive_directory_iterator(Pasta / "xml")) {
    if (!E.is_regular_file()) continue;
    ++Salvos;
    std::ifstream Entrada(E.path(), std::ios::binary);
    const std::string Texto((std::istreambuf_iterator<char>(Entrada)), {});
    // The password is searched in both forms: escaped, as it stands inside XML, and plain, as it
    // would stand in other text.
    EXPECT_EQ(Texto.find("s&amp;nha"), std::string::npos) << E.path();
    EXPECT_EQ(Texto.find("s&nha"), std::string::npos) << E.path();
  }
  // With an empty folder the loop above would pass without checking anything, so more than one
  // file is required.
  EXPECT_GT(Salvos, 1);
  // The date moved from 5 to 6 March and the status from 'N' to 'T', both following the
  // municipality's answer.
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, DATAEMISSAO, CODIGOVERIFICACAONFS, STATUSNOTA, NOTAEMITIDA"
                          " from NOTAFISCALSAIDA where PK = 100"),
            (TLinhas{{"321", "06/03/2024", "XPTO4321", "T", "S"}}));
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_P(OperacoesNFSe, RecusaMostraOsErrosENadaGrava) {
  Responde([](const std::string&) { return RecusaFalsa(); });
  const std::vector<std::string> Linhas = Transmite();
  // The request did go out: the refusal is the municipality's, not a check made before sending.
  ASSERT_EQ(Falso->QuantasRecebidas(), 1u);
  // Whole lines are compared, so "Cod. Verificacao: " matches only with nothing after it. The
  // client's name is still shown.
  const auto Tem = [&Linhas](const std::string& L) { return std::find(Linhas.begin(), Linhas.end(), L) != Linhas.end(); };
  for (const char* L : {"Sucesso       : False", "Erro(s):", "Código  : E160", "Mensagem: Tomador inexistente",
                        "Correção: Informe o tomador", "---------", "Cod. Verificacao: ",
                        "Tomador.........: ENGENHARIA"})
    EXPECT_TRUE(Tem(L)) << L;
  // After a refusal the row is as SetUp left it, so the invoice can be sent again.
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, CODIGOVERIFICACAONFS, STATUSNOTA, NOTAEMITIDA"
                          " from NOTAFISCALSAIDA where PK = 100"),
            (TLinhas{{"null", "null", "N", "null"}}));
}

// The settings that stop before anything is sent, each with its message.
TEST_P(OperacoesNFSe, ConfiguracaoIncompletaNadaEnvia) {
  // Each case breaks a single setting. The first keeps a good certificate and loses the XML
  // folder; the second has a serial number in the company's row but no file in the workstation's
  // ini.
  const struct {
    const char* Caso;
    std::vector<std::string> Comandos;
    std::string ArqCertDigital;
    std::string Mensagem;
  } Casos[] = {
      {"sem pasta XML",
       {"update CONFIGURACAOFATURAMENTO set DIRETORIONFSEARQUIVOSXML = null where FK_EMPRESAS = 1"},
       CertificadosTeste().ClientePfx().string(),
       "Diretório para Arquivos XML não Definido."},
      {"número de série sem arquivo",
       {"update CONFIGURACAOFATURAMENTO set NUMEROCERTIFICADODIGITAL = '0A 1B' where FK_EMPRESAS = 1"},
       "",
       MsgCertificadoNaoConfigurado},
  };
  // The fake is ready to issue the invoice, so a count of 0 means the program stopped by itself.
  Responde(NotaEmitidaFalsa);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(C.Comandos);
    GravaIniCliente("Client", "ArqCertDigital", C.ArqCertDigital);
    std::string Erro;
    // The message arrives as an exception. If none is thrown, Erro stays empty and the comparison
    // below fails.
    try {
      Transmite();
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, C.Mensagem);
    // Both counts run over the whole test, so they must still be 0 after the second case.
    EXPECT_EQ(Janelas.Mostrados().size(), 0u);
    EXPECT_EQ(Falso->QuantasRecebidas(), 0u);
    // The row is put right again so that the next case has its own fault alone; the ini needs no
    // such step, being written at the start of each case.
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set DIRETORIONFSEARQUIVOSXML = '" + (Pasta / "xml").string() +
                    "', NUMEROCERTIFICADODIGITAL = null where FK_EMPRESAS = 1"});
  }
}

// "Envia NFS-e" clicked on the saved invoice's screen asks first: "Não"
// sends nothing; "Sim" transmits it under the wait window, shows the result
// over the screen and the screen shows the NFS-e number.
TEST_P(OperacoesNFSe, EnviaNFSeDaTelaDaNota) {
  Responde(NotaEmitidaFalsa);
  // The filters are set before the screen opens. The invoice is from 2024, and a filter on the
  // last days could leave it out.
  GravaFiltroEmpresa("FiltroNFServico", "iUltimosDias", 0);
  GravaFiltroEmpresa("FiltroNFServico", "iPkSerieNF", 0);
  // "Não" goes first, while the invoice has no number yet; after "Sim" it would show 321 in either
  // case.
  for (const char* Resposta : {"Não", "Sim"}) {
    SCOPED_TRACE(Resposta);
    // -1 is neither expected value, so a handler that never ran, or stopped early, is noticed.
    int NumeroNaTela = -1;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TCadNotaFiscalServico&>(F);
      auto* Botao = TDriverSemJanela::Procura<TControl>(F, "BtnGeraNFS");
      ASSERT_NE(Botao, nullptr);
      // The wait window comes up during the click, so its handler is set beforehand, and for "Sim"
      // alone: with "Não" no such window opens.
      if (std::string(Resposta) == "Sim")
        Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      // The answer is lined up before the click, because the question is asked while the click is
      // being handled.
      Roteiro.Responde(Resposta);
      TDriverSemJanela::Clica(*Botao);
      // Read after the click returns, from the screen's own dataset, so 321 shows that the screen
      // was refreshed. A missing number reads as 0.
      NumeroNaTela = Tela.DataSet().FieldByName("CODIGONOTA").AsInteger();
      F.Close();
    });
    AbreCadNotaFiscalServico(nullptr, 100);
    EXPECT_EQ(Roteiro.Textos().back(), "Deseja transmitir NFS-e / Imprimir DANFSe ?");
    EXPECT_EQ(NumeroNaTela, std::string(Resposta) == "Sim" ? 321 : 0);
  }
  std::vector<std::string> Mostradas;
  for (const auto& M : Janelas.Mostrados()) Mostradas.push_back(M.Classe);
  // The screen appears twice, once for each answer; the wait window and the result form appear
  // once, both after "Sim".
  EXPECT_EQ(Mostradas, (std::vector<std::string>{"TCadNotaFiscalServico", "TCadNotaFiscalServico",
                                                 "TLibAguardeProcessando", "TOperacoesNFSe"}))
      << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Falso->QuantasRecebidas(), 1u);
  EXPECT_EQ(Sessao.Valor("select CODIGONOTA from NOTAFISCALSAIDA where PK = 100"), "321");
}

// A service of 150.00 typed for client 10 as RPS 8 in the store's RPS series
// and operation and saved; "Envia NFS-e" on the saved invoice sends it: the
// request the municipality receives holds that RPS, validates against the
// schema with its signature accepted, and the NFS-e it returns is stored.
TEST_P(OperacoesNFSe, NotaDigitadaGravadaETransmitida) {
  // SetUp has client 10 in ENTIDADES alone, so the CLIENTES row is added here. The store's row
  // gives the new invoice series 40 and operation 21, which the test never types.
  Sessao.Executa({
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'N')",
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTASERVICO, FK_OPNOTAFISCALSERVICO,"
      " FK_TIPOCALCULOICMSDEFAULT) values (1, 1, 40, 21, 1) matching (FK_EMPRESAS)",
  });
  RecarregaConfiguracaoLoja();
  GravaFiltroEmpresa("FiltroNFServico", "iUltimosDias", 0);
  GravaFiltroEmpresa("FiltroNFServico", "iPkSerieNF", 0);
  Responde(NotaEmitidaFalsa);
  // A failed ASSERT in a lambda leaves the lambda and not the test, so the steps go on after a
  // missing control and the checks on the database stop the test later.
  const auto Clica = [](TComponent& Raiz, const char* Nome) {
    auto* C = TDriverSemJanela::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    TDriverSemJanela::Clica(*C);
  };
  const auto Digita = [](TComponent& Raiz, const char* Nome, const char* Texto) {
    auto* C = TDriverSemJanela::Procura<TWinControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    // A lookup combo is typed through its inner edit, so the click and the keys go there.
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    TDriverSemJanela::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    // Tab leaves the box, so its value is taken before the next step.
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  };
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadNotaFiscalServico&>(F);
    Clica(Tela, "BtnInclue");
    Digita(Tela, "DbLCBCliente", "10");
    Digita(Tela, "DbENNumeroRPS", "8");
    Clica(Tela, "BtnInclueItensNota");
    Digita(Tela, "DbLCBCodProduto", "S1");
    Digita(Tela, "DbENValorUnitario", "150,00");
    Clica(Tela, "BtnGravaItensNota");
    // An item still being edited was not accepted. It is cancelled so that the screen can go on,
    // and the missing invoice or value shows in the queries below.
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    Clica(Tela, "BtnGrava");
    // A mode other than 0 after saving is taken as an invoice still open. It is cancelled, with
    // "Sim" ready for the question, so that the screen can close and the test can report.
    if (Tela.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
    F.Close();
  });
  AbreCadNotaFiscalServico(nullptr, 0);
  // The key is given by the program, so the invoice is found by its RPS number; "nenhuma" stands
  // for no row.
  const std::string Chave = Sessao.Valor("select PK from NOTAFISCALSAIDA where CODIGORPS = 8");
  ASSERT_NE(Chave, "nenhuma") << ::testing::PrintToString(Roteiro.Textos());
  // Before the transmission the invoice has its value, status 'N' and no number, so what is found
  // at the end comes from the sending.
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, VALORSERVICO, STATUSNOTA from NOTAFISCALSAIDA where PK = " + Chave),
            (TLinhas{{"null", "150.00", "N"}}));

  // The saved invoice is opened on a new screen, by its key. The inner handler waits for the
  // window that the click brings up, so it is set first.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Roteiro.Responde("Sim");
    Clica(F, "BtnGeraNFS");
    F.Close();
  });
  AbreCadNotaFiscalServico(nullptr, std::stoi(Chave));
  ASSERT_EQ(Falso->QuantasRecebidas(), 1u) << ::testing::PrintToString(Roteiro.Textos());
  const std::string Dados = DadosDaRequisicao(Falso->UltimaRecebida().Corpo);
  EXPECT_EQ(XmlLint(Dados), "") << Dados;
  EXPECT_EQ(XmlSec(Dados), "") << Dados;
  // The number and the value are the ones typed, and not those of invoice 100, which has RPS 7 and
  // 100.00.
  EXPECT_NE(Dados.find("<IdentificacaoRps><Numero>8</Numero>"), std::string::npos) << Dados;
  EXPECT_NE(Dados.find("<ValorServicos>150.00</ValorServicos>"), std::string::npos) << Dados;
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, DATAEMISSAO, CODIGOVERIFICACAONFS, STATUSNOTA, NOTAEMITIDA"
                          " from NOTAFISCALSAIDA where PK = " + Chave),
            (TLinhas{{"321", "06/03/2024", "XPTO4321", "T", "S"}}));
}

// A key of no invoice sends nothing and shows nothing.
TEST_P(OperacoesNFSe, ChaveSemNotaNadaMostra) {
  Responde(NotaEmitidaFalsa);
  // Should a form open after all, this closes it, and the test fails on the count instead of
  // waiting for a key.
  Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
  // SetUp creates invoice 100 alone, so 999 matches no row.
  AbreOperacoesNFSe(nullptr, 999, teNormal, true);
  EXPECT_EQ(Janelas.Mostrados().size(), 0u);
  EXPECT_EQ(Falso->QuantasRecebidas(), 0u);
}

// On the session in this process, and over the application server by TLS
// on 127.0.0.1.
INSTANTIATE_TEST_SUITE_P(NaSessao, OperacoesNFSe, ::testing::Values(TTransporte::Padrao));
// The two names become prefixes of the cases, so a failure under PeloServidor but not under
// NaSessao points to the road over the server.
INSTANTIATE_TEST_SUITE_P(PeloServidor, OperacoesNFSe, ::testing::Values(TTransporte::Tcp));

}  // namespace
