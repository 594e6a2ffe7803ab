/*
 * Gives each test a component of its own, wired to a fake service, and the helpers that build
 * notes, pack documents and queue answers. SetUp works in an order that matters: the folder, then
 * the fake, then the ini file that carries the fake's addresses, and last the component that reads
 * it. TearDown undoes this from the component back to the folder. The path helpers ask the
 * component's configuration where it saves, so the tests need not know the folder layout.
 */
#include "tests/nfse/providers/PadraoNacionalTeste.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "fiscal/core/Compactacao.h"
#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Base64.h"
#include "tests/comum/CertificadosTeste.h"

namespace NFSe {

void PadraoNacionalTeste::SetUp() {
  // Together with the process id it gives each test its own folder, even when several test
  // programs run at once: the first test of process 4321 uses kv_nfse_nacional_4321_1.
  static std::atomic<int> Contador = 0;
  FPasta = fs::temp_directory_path() /
           ("kv_nfse_nacional_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
  fs::create_directories(FPasta);
  const TCertificadosTeste& T = CertificadosTeste();
  // Has to exist before the ini file is written, as Url supplies the addresses that go into it.
  Falso = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
      T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the configuration is pointed at it. Just the Hom addresses lead to the fake, which is
  // why Ambiente is set to taHomologacao below.
  std::ofstream(FPasta / "municipios.ini")
      << "[3550308]\nNome=São Paulo\nUF=SP\nProvedor=\n"
      << "[3304557]\nNome=Rio de Janeiro\nUF=RJ\nProvedor=\n"
      << "[1302603]\nNome=Manaus\nUF=AM\nProvedor=\n"
      << "[PadraoNacional]\nHomRecepcionar=" << Falso->Url("/SefinNacional")
      << "\nHomConsultarDFe=" << Falso->Url("/contribuintes") << "\n";
  RegistraPadraoNacional(FRegistro);
  // The component gets the registry's address; FRegistro is declared before C in the class and so
  // is destroyed after it.
  C = std::make_unique<TVEZuNFSeX>(&FRegistro);
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  Conf.ArquivoChave = (FPasta / "chave").string();
  Conf.Arquivos().AtribuiIniServicos((FPasta / "municipios.ini").string());
  Conf.Arquivos().AtribuiPathSalvar((FPasta / "salvar").string());
  Conf.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFSE);
  Conf.Arquivos().PathNFSe = (FPasta / "nfse").string();
  Conf.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
  Conf.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  // The fake's server certificate comes from the test CA, so the client has to be given that CA to
  // accept the connection.
  Conf.Certificados().AtribuiArquivoCA(T.CA().string());
  Conf.WebServices().Ambiente = taHomologacao;
  Conf.WebServices().AtribuiUF("SP");
  Conf.WebServices().TimeZoneConf.AtribuiModoDeteccao(tzPCN);
  Conf.Geral().RetirarAcentos = false;
  Conf.Geral().Salvar = false;
  Conf.Geral().Emitente.CNPJ = TCertificadosTeste::Cnpj;
  Conf.Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv1;
  Conf.Geral().AtribuiCodigoMunicipio(CidadeSaoPaulo);
  // The lambda writes to this fixture's Log, a member declared after C and so destroyed before it;
  // TearDown resets C while Log is still alive.
  C->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
}

void PadraoNacionalTeste::TearDown() {
  // The component goes first, while its service and folder still exist, and the folder last, when
  // nothing here uses it any more.
  C.reset();
  Falso.reset();
  fs::remove_all(FPasta);
}

// Sets just the fields below and clears nothing, so it expects a fresh note.
void PadraoNacionalTeste::PreencheNotaCompleta(TNFSe& N) {
  N.IdentificacaoRps.Numero = "42";
  N.IdentificacaoRps.Serie = "1";
  // Date and time add up because the day is the whole part and the time the fraction; Competencia
  // keeps the day alone.
  N.DataEmissao = EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0);
  N.Competencia = EncodeDate(2024, 5, 2);
  N.verAplic = "Kovra 1.0";
  N.tpEmit = TtpEmit::tePrestador;
  N.OptanteSN = TOptanteSN::osnNaoOptante;
  N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;

  TDadosPrestador& P = N.Prestador;
  P.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-95";
  P.IdentificacaoPrestador.InscricaoMunicipal = "123456";
  P.RazaoSocial = "Empresa Teste Ltda";
  P.Endereco.CodigoMunicipio = "3550308";
  P.Endereco.UF = "SP";
  P.Endereco.CEP = "01310100";
  P.Endereco.Endereco = "Avenida Paulista";
  P.Endereco.Numero = "1000";
  P.Endereco.Bairro = "Bela Vista";
  P.Contato.Telefone = "1133334444";
  P.Contato.Email = "contato@empresa.com.br";

  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.CpfCnpj = "11.222.333/0001-81";
  T.RazaoSocial = "Cliente Exemplo SA";
  T.Endereco.CodigoMunicipio = "3304557";
  T.Endereco.CEP = "20040002";
  T.Endereco.Endereco = "Avenida Rio Branco";
  T.Endereco.Numero = "100";
  T.Endereco.Complemento = "Sala 5";
  T.Endereco.Bairro = "Centro";
  T.Contato.Telefone = "2122223333";
  T.Contato.Email = "fiscal@cliente.com.br";

  TDadosServico& S = N.Servico;
  S.CodigoMunicipio = "3550308";
  S.ItemListaServico = "010701";
  S.Discriminacao = "Suporte técnico em informática";
  TValores& V = S.Valores;
  // The amounts agree with each other, so change them together. On 1000, PIS at 0.65% is 6.50 and
  // COFINS at 3% is 30; with the 15 of IRRF they make the 51.50 of vTotTribFed. The municipal 2%
  // gives the 20 of vTotTribMun.
  V.ValorServicos = 1000;
  V.tribMun.tribISSQN = TTributacaoIssqn::tiq1;
  V.tribMun.pAliq = 2;
  V.tribMun.tpRetISSQN = TRetencaoIssqn::riq1;
  V.tribFed.CST = TCstPisCofinsNFSe::cst01;
  V.tribFed.vBCPisCofins = 1000;
  V.tribFed.pAliqPis = 0.65;
  V.tribFed.pAliqCofins = 3;
  V.tribFed.vPis = 6.5;
  V.tribFed.vCofins = 30;
  V.tribFed.tpRetPisCofins = TRetencaoPisCofins::rpc1;
  V.tribFed.vRetIRRF = 15;
  V.totTrib.vTotTribFed = 51.5;
  V.totTrib.vTotTribMun = 20;
}

std::string PadraoNacionalTeste::Valida(const std::string& Xml, const std::string& Schema) {
  std::string Mensagens;
  const std::string Arquivo = std::string(KV_ESQUEMAS_NFSE) + "/PadraoNacional/1.00/" + Schema;
  if (C->SSL().Valida(Xml, Arquivo, Mensagens)) return {};
  // A refusal without messages still returns some text, because callers read an empty result as
  // valid.
  return Mensagens.empty() ? "inválido" : Mensagens;
}

std::string PadraoNacionalTeste::Empacota(const std::string& Texto) {
  return CodificaBase64(Compacta(Texto));
}

std::string PadraoNacionalTeste::Desempacota(const std::string& Base64) {
  const std::optional<std::string> Bytes = DecodificaBase64(Base64);
  // Text that is not Base64 comes back empty, so it fails in the caller's comparisons. Unpacking
  // is limited to 64 MiB.
  return Bytes ? Descompacta(*Bytes, 64 * 1024 * 1024) : std::string();
}

void PadraoNacionalTeste::Responde(const std::string& Metodo, const std::string& Caminho,
                                   const std::string& Corpo, const std::string& Tipo) {
  // Fields not set here keep the defaults of TRespostaFalsa. Calls for the same route add up, and
  // the answers are served in the order they were registered.
  TRespostaFalsa R;
  R.Corpo = Corpo;
  R.MimeType = Tipo;
  Falso->Responde(Metodo, Caminho, "", R);
}

std::string PadraoNacionalTeste::PastaNotas() {
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  // Computed for today's date and the issuer's CNPJ, not for the 2024 dates of the fixture note.
  return Conf.Arquivos().PastaNotas(Now(), Conf.Geral().Emitente.CNPJ, "");
}

std::string PadraoNacionalTeste::PastaEventos() {
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  return Conf.Arquivos().PastaEventos(Now(), Conf.Geral().Emitente.CNPJ, "");
}

std::string PadraoNacionalTeste::Fixture(const std::string& Nome) {
  return LeArquivo(fs::path(KV_PASTA_FIXTURES) / "nfse" / "PadraoNacional" / Nome);
}

std::vector<std::string> PadraoNacionalTeste::Arquivos(const std::string& Pasta) {
  std::vector<std::string> Nomes;
  std::error_code Erro;
  // With the error code a missing folder yields an empty list instead of an exception. The walk is
  // not recursive, and subfolders are listed by name like files.
  for (const auto& Item : fs::directory_iterator(Pasta, Erro))
    Nomes.push_back(Item.path().filename().string());
  // Directory order is unspecified, so the names are sorted to make comparisons stable.
  std::sort(Nomes.begin(), Nomes.end());
  return Nomes;
}

}  // namespace NFSe
