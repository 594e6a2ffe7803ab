#include "nfse/providers/ISSLencois/ISSLencois.h"

#include <cctype>
#include <exception>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

constexpr const char* NameSpaceGeracao = "NotaFiscal-Geracao.xsd";
constexpr const char* NameSpaceCancelamento = "NotaFiscal-Cancelamento.xsd";
// The namespace bound to "apl2" and the base of both actions.
constexpr const char* NameSpaceApl2 = "http://tempuri.org/";

TPerfilServicoWeb Linha(TOperacaoNFSe Operacao, const char* Operacao2, const char* Inscricao) {
  TPerfilServicoWeb L;
  L.Operacao = Operacao;
  L.Transporte = TTransporteWS::twSoap12;
  L.ContentType = "application/soap+xml";
  L.SoapAction = std::string(NameSpaceApl2) + Operacao2;
  L.Forma = TFormaMensagemWS::fmTextoEscapado;
  L.ElementoOperacao = std::string("apl2:") + Operacao2;
  L.ParametroCabecalho = Inscricao;
  L.ParametroMensagem = "apl2:xml";
  L.Namespaces = {std::string("xmlns:apl2=\"") + NameSpaceApl2 + "\""};
  L.TagsRetorno = {std::string(Operacao2) + "Result"};
  return L;
}

std::string Texto(TElementoXml Pai, const char* Nome) {
  return Utf8::Apara(Pai.FilhoLocal(Nome).Texto());
}

TDateTime ComoData(const TValorCampoXml& Valor) {
  const auto* D = std::get_if<TDataHoraCampoXml>(&Valor);
  return D ? D->Valor : 0;
}

double ComoDecimal(const TValorCampoXml& Valor) {
  const auto* D = std::get_if<double>(&Valor);
  return D ? *D : 0;
}

int32_t InteiroOuZero(const std::string& Texto) {
  const int64_t N = TentaLeInteiroEstrito(Texto).value_or(0);
  return N > 0 && N <= INT32_MAX ? static_cast<int32_t>(N) : 0;
}

// Letters and digits only: a name from the answer stays inside its folder.
std::string SoLetrasEDigitos(const std::string& Texto) {
  std::string R;
  for (unsigned char C : Texto)
    if (std::isalnum(C)) R += static_cast<char>(C);
  return R;
}

void RetornoVazio(TNFSeWebserviceResponse& Resposta) {
  AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
  Resposta.Sucesso = false;
}

}  // namespace

const TPerfilProvedor& PerfilISSLencois() {
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P;
    P.Geral.Identificador = "";
    P.Geral.UseCertificateHTTP = false;
    P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
    TVEZuNFSeXAutenticacao A;
    A.RequerCertificado = false;
    A.RequerLogin = true;
    P.Geral.Autenticacao = A;
    TVEZuNFSeXServicosDispobilizados S;
    S.EnviarUnitario = S.CancelarNfse = true;
    P.Geral.ServicosDisponibilizados = S;
    P.Mensagens.NameSpace = NameSpaceGeracao;
    P.Mensagens.Elementos = {
        {&TConfigMsgDados::LoteRps, std::nullopt, "InfDeclaracaoPrestacaoServico", "Rps"},
        {&TConfigMsgDados::CancelarNFSe, NameSpaceCancelamento, std::nullopt, std::nullopt},
    };
    P.Schemas.Todos = "***";
    P.Schemas.PorServico = {{&TConfigSchemas::CancelarNFSe, NameSpaceCancelamento},
                            {&TConfigSchemas::GerarNFSe, NameSpaceGeracao}};
    P.Schemas.Validar = true;
    P.ServicosWeb = {
        Linha(TOperacaoNFSe::opGerarNFSe, "GerarNotaFiscal", "apl2:inscricaoMunicipal"),
        Linha(TOperacaoNFSe::opCancelarNFSe, "CancelarNotaFiscal", "apl2:inscricao"),
    };
    return P;
  }();
  return Perfil;
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderISSLencois::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_ISSLencois>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderISSLencois::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ISSLencois>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderISSLencois::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const TPerfilServicoWeb* Linha = PerfilISSLencois().ServicoWeb(Servico);
  if (!Linha) throw EVEZuNFSeException(TextoServicoNaoImplementado);
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  return std::make_unique<TVEZuNFSeXWebserviceISSLencois>(
      Componente(), *Linha, ExigeUrlServico(PegaUrlServico(Servico), Homologacao));
}

std::string TVEZuNFSeProviderISSLencois::TrocaRaizRps(const std::string& Xml) { return Xml; }

void TVEZuNFSeProviderISSLencois::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                    TNFSeParamsResponse& Params) {
  Resposta.XmlEnvio = Params.Xml;
}

void TVEZuNFSeProviderISSLencois::LeMensagensRetorno(TElementoXml Raiz,
                                                     TNFSeWebserviceResponse& Resposta) {
  const TElementoXml Grupo = Raiz.FilhoLocal("Erros");
  for (const TElementoXml& Erro : (Grupo ? Grupo : Raiz).Filhos("Erro")) {
    TNFSeEventoCollectionItem& Item = Resposta.Erros.AdicionaItem();
    Item.Codigo = Texto(Erro, "Codigo");
    Item.Descricao = Texto(Erro, "Descricao");
    Item.Correcao = Texto(Erro, "AvisoTecnico");
    if (Item.Descricao.empty()) Item.Descricao = Erro.XmlExterno();
  }
}

std::optional<TArvoreXml> TVEZuNFSeProviderISSLencois::LeRetorno(
    TNFSeWebserviceResponse& Resposta) {
  if (Resposta.XmlRetorno.empty()) {
    RetornoVazio(Resposta);
    return std::nullopt;
  }
  TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
  LeMensagensRetorno(Doc.Raiz(), Resposta);
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

void TVEZuNFSeProviderISSLencois::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc || Resposta.Erros.Count() > 0) return;
    const TElementoXml Retorno = Doc->Raiz().FilhoLocal("Retorno");
    if (!Retorno) {
      RetornoVazio(Resposta);
      return;
    }
    Resposta.Link = Texto(Retorno, "url");
    const TElementoXml Lida = Retorno.FilhoLocal("Nota");
    if (!Lida) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    TNotasFiscais& Notas = Componente().NotasFiscais();
    TNotaFiscal& Nota = CarregaNotaXml(Notas.Count() > 0 ? &Notas.PegaItem(0) : nullptr,
                                       Lida.XmlExterno());
    const TNFSe& N = Nota.NFSe;
    Resposta.CodigoVerificacao = N.CodigoVerificacao;
    Resposta.NumeroNota = N.Numero;
    Resposta.NumeroLote = N.NumeroLote;
    Resposta.Data = N.DataEmissao;
    Resposta.DataCanc = N.NfseCancelamento.DataHora;
    Resposta.NumeroRps = N.IdentificacaoRps.Numero;
    Nota.NFSe.Link = Resposta.Link;
    SalvaArquivoNFSe(Nota);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSLencois::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.NumeroRps == 0) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps, " - PAS");
    return;
  }
  if (Info.DataEmissaoNFSe == 0) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemDataEmissao);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  if (Info.CodigoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoCancelamento);
    return;
  }
  if (Info.CodigoVerificacao.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
    return;
  }
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "Nota", DeclaracaoNamespacePadrao(PegaConfigMsgDados().CancelarNFSe.xmlns))
                          .Campo("", "Versao", "1.1")
                          .Campo("", "InscricaoMunicipal", Utf8::Apara(Emitente.InscMun))
                          .Abre("", "PASNF")
                          .Campo("", "Numero", std::to_string(Info.NumeroRps))
                          .Campo("", "Data", FormatDateTime("yyyy-mm-dd", Info.DataEmissaoNFSe))
                          .Fecha("", "PASNF")
                          .Campo("", "NotaNumero", Info.NumeroNFSe)
                          .Campo("", "CodigoValidacao", Info.CodigoVerificacao)
                          .Campo("", "DescricaoCancelamento", Info.MotivoCancelamento)
                          .Campo("", "CodigoCancelamento", Info.CodigoCancelamento)
                          .Fecha("", "Nota")
                          .Xml();
}

void TVEZuNFSeProviderISSLencois::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Retorno = Doc->Raiz().FilhoLocal("Retorno");
    if (!Retorno) {
      RetornoVazio(Resposta);
      return;
    }
    Resposta.Link = Texto(Retorno, "url");
    const TElementoXml Lida = Retorno.FilhoLocal("Nota");
    if (!Lida) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    TRetCancelamento& Ret = Resposta.RetCancelamento();
    Resposta.NumeroNota = Texto(Lida, "Numero");
    Ret.Pedido.IdentificacaoNfse.Numero = Resposta.NumeroNota;
    const TElementoXml Cancelamento = Lida.FilhoLocal("Cancelamento");
    if (!Cancelamento) {
      CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
    } else if (const TElementoXml Pas = Cancelamento.FilhoLocal("PAS")) {
      Resposta.Data = ComoData(LeConteudoTipado("DataGeracao", Texto(Pas, "DataGeracao"), tcxData));
      Resposta.DataCanc = Resposta.Data;
      Ret.DataHora = ComoData(
          LeConteudoTipado("DataProcessamento", Texto(Pas, "DataProcessamento"), tcxDataHora));
      Ret.Situacao = SituacaoNotaCancelada;
      Ret.Sucesso = Ret.Mensagem = "NFS-e Cancelada com Sucesso";
    }
    TNotasFiscais& Notas = Componente().NotasFiscais();
    CarregaNotaXml(Notas.Count() > 0 ? &Notas.PegaItem(0) : nullptr, Lida.XmlExterno());
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Writer.

bool TNFSeW_ISSLencois::GeraXml() {
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Nota = CriaNo("Nota", NameSpaceGeracao, PrefixoPadrao);
  Documento.DefineRaiz(Nota);

  TNFSe& N = NFSe;
  N.InfID.ID = SomenteDigitos(N.IdentificacaoRps.Numero) + N.IdentificacaoRps.Serie;
  const TDadosServico& S = N.Servico;
  const TValores& V = S.Valores;
  const auto No = [&](TElementoXml Pai, TipoCampoXml Tipo, const char* Tag, int Min, int Max,
                      int Ocorrencias, const TValorCampoXml& Valor) {
    Pai.Adiciona(AdicionaNo(Tipo, "#", Tag, Min, Max, Ocorrencias, Valor));
  };

  No(Nota, tcxTexto, "Versao", 1, 3, 1, std::string("1.1"));
  No(Nota, tcxTexto, "InscricaoMunicipal", 1, 5, 1,
     N.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  TElementoXml Pasnf = CriaNo("PASNF");
  No(Pasnf, tcxTexto, "Numero", 1, 5, 1, N.Numero);
  No(Pasnf, tcxData, "Data", 10, 10, 1, TDataHoraCampoXml{N.DataEmissao});
  Nota.Adiciona(Pasnf);
  Nota.Adiciona(GeraTomador());
  No(Nota, tcxTexto, "CidadeExecucao", 1, 7, 0, S.CodigoMunicipio);
  No(Nota, tcxTexto, "Descricao", 1, 1000, 1, S.Discriminacao);
  No(Nota, tcxDecimal2, "ValorTotal", 1, 15, 1, V.ValorServicos);
  No(Nota, tcxDecimal2, "ValorDeducao", 1, 15, 1, V.ValorDeducoes);
  No(Nota, tcxDecimal6, "Aliquota", 1, 7, 1, V.Aliquota);
  No(Nota, tcxDecimal2, "ValorPIS", 1, 15, 1, V.ValorPis);
  No(Nota, tcxDecimal2, "ValorCOFINS", 1, 15, 1, V.ValorCofins);
  No(Nota, tcxDecimal2, "RetencaoIRRF", 1, 15, 1, V.ValorIr);
  No(Nota, tcxDecimal2, "RetencaoINSS", 1, 15, 1, V.ValorInss);
  No(Nota, tcxDecimal2, "RetencaoPIS", 1, 15, 1, V.ValorPis);
  No(Nota, tcxDecimal2, "RetencaoCOFINS", 1, 15, 1, V.ValorCofins);
  No(Nota, tcxDecimal2, "RetencaoCSLL", 1, 15, 1, V.ValorCsll);
  No(Nota, tcxInteiro, "EnviarEmail", 1, 1, 1, int32_t{1});
  No(Nota, tcxInteiro, "TributacaoISS", 1, 1, 1, int32_t{0});
  if (S.MunicipioIncidencia > 0) {
    TElementoXml Fora = CriaNo("RecolhimentoFora");
    No(Fora, tcxDecimal6, "Aliquota", 1, 8, 1, V.Aliquota);
    No(Fora, tcxInteiro, "Obrigacao", 1, 1, 1,
       int32_t{S.ResponsavelRetencao == TnfseResponsavelRetencao::rtTomador ? 1 : 0});
    Nota.Adiciona(Fora);
  }
  return true;
}

TElementoXml TNFSeW_ISSLencois::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  TElementoXml Tomador = CriaNo("Tomador");
  if (T.IdentificacaoTomador.CpfCnpj.empty() && T.RazaoSocial.empty() &&
      T.Endereco.Endereco.empty() && T.Contato.Telefone.empty() && T.Contato.Email.empty())
    return Tomador;
  const auto No = [&](TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
                      const std::string& Valor) {
    Pai.Adiciona(AdicionaNo(tcxTexto, "#", Tag, Min, Max, Ocorrencias, Valor));
  };
  if (T.Endereco.UF != "EX")
    No(Tomador, "CPF_CNPJ", 11, 14, 1, SomenteDigitos(T.IdentificacaoTomador.CpfCnpj));
  No(Tomador, "Nome", 1, 50, 0, T.RazaoSocial);
  TElementoXml Endereco = CriaNo("Endereco");
  No(Endereco, "Logradouro", 1, 55, 1, T.Endereco.Endereco);
  No(Endereco, "Numero", 1, 15, 1, T.Endereco.Numero);
  No(Endereco, "Complemento", 1, 25, 1, T.Endereco.Complemento);
  No(Endereco, "Bairro", 1, 75, 1, T.Endereco.Bairro);
  No(Endereco, "Municipio", 7, 7, 1, SomenteDigitos(T.Endereco.CodigoMunicipio));
  Tomador.Adiciona(Endereco);
  No(Tomador, "Email", 1, 50, 1, T.Contato.Email);
  const size_t Prestador = SomenteDigitos(NFSe.Prestador.IdentificacaoPrestador.CpfCnpj).size();
  No(Tomador, "Particular", 1, 1, 1, Prestador <= 11 ? "1" : "0");
  return Tomador;
}

// Reader.

bool TNFSeR_ISSLencois::LeXml() {
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  Documento = TArvoreXml::Le(Arquivo);
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) {
    Documento.reset();
    throw EVEZuNFSeException(TextoArquivoXmlVazio);
  }
  const bool EhRps = Arquivo.find("PASNF") != std::string::npos;
  tpXML = EhRps ? TTipoXmlNFSe::txmlRPS : TTipoXmlNFSe::txmlNFSe;
  if (EhRps)
    LeXmlRps(Raiz);
  else
    LeXmlNFSe(Raiz);
  Documento.reset();
  return true;
}

void TNFSeR_ISSLencois::LeXmlRps(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(Raiz, "InscricaoMunicipal");
  const TElementoXml Pasnf = Raiz.FilhoLocal("PASNF");
  N.Numero = Texto(Pasnf, "Numero");
  N.DataEmissao = ComoData(LeConteudo(Pasnf.FilhoLocal("Data"), tcxData));

  TDadosTomador& T = N.Tomador;
  const TElementoXml Tomador = Raiz.FilhoLocal("Tomador");
  T.IdentificacaoTomador.CpfCnpj = Texto(Tomador, "CPF_CNPJ");
  T.RazaoSocial = Texto(Tomador, "Nome");
  if (const TElementoXml Endereco = Tomador.FilhoLocal("Endereco")) {
    T.Endereco.Endereco = Texto(Endereco, "Logradouro");
    T.Endereco.Numero = Texto(Endereco, "Numero");
    T.Endereco.Complemento = Texto(Endereco, "Complemento");
    T.Endereco.Bairro = Texto(Endereco, "Bairro");
    T.Endereco.CodigoMunicipio = Texto(Endereco, "Municipio");
    std::string UF, Nome;
    LeUFNomeMunicipio(InteiroOuZero(T.Endereco.CodigoMunicipio), UF, Nome);
    T.Endereco.xMunicipio = Nome;
    if (T.Endereco.UF.empty()) T.Endereco.UF = UF;
  }
  T.Contato.Email = Texto(Tomador, "Email");

  TDadosServico& S = N.Servico;
  TValores& V = S.Valores;
  const auto Decimal = [&](const char* Nome, TipoCampoXml Tipo = tcxDecimal2) {
    return ComoDecimal(LeConteudo(Raiz.FilhoLocal(Nome), Tipo));
  };
  S.CodigoMunicipio = Texto(Raiz, "CidadeExecucao");
  S.Descricao = Texto(Raiz, "Descricao");
  V.ValorServicos = Decimal("ValorTotal");
  V.ValorDeducoes = Decimal("ValorDeducao");
  V.Aliquota = Decimal("Aliquota", tcxDecimal6);
  V.ValorPis = Decimal("ValorPIS");
  V.ValorCofins = Decimal("ValorCOFINS");
  V.ValorIr = Decimal("RetencaoIRRF");
  V.ValorInss = Decimal("RetencaoINSS");
  V.ValorPis = Decimal("RetencaoPIS");
  V.ValorCofins = Decimal("RetencaoCOFINS");
  V.ValorCsll = Decimal("RetencaoCSLL");
  if (const TElementoXml Fora = Raiz.FilhoLocal("RecolhimentoFora")) {
    S.ResponsavelRetencao = Texto(Fora, "Obrigacao") == "1" ? TnfseResponsavelRetencao::rtTomador
                                                            : TnfseResponsavelRetencao::rtPrestador;
    V.Aliquota = ComoDecimal(LeConteudo(Fora.FilhoLocal("Aliquota"), tcxDecimal6));
  }
}

void TNFSeR_ISSLencois::LeXmlNFSe(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  const bool Cancelada = Texto(Raiz, "Situacao") == "0";
  N.SituacaoNfse = Cancelada ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  N.StatusRps = Cancelada ? TStatusRPS::srCancelado : TStatusRPS::srNormal;
  N.Numero = Texto(Raiz, "Numero");
  N.DataEmissao = ComoData(LeConteudo(Raiz.FilhoLocal("EmissaoData"), tcxData));
  N.Competencia = N.DataEmissao;
  N.CodigoVerificacao = Texto(Raiz, "CodigoValidacao");
  N.NfseSubstituida.clear();
  N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
  N.RpsSubstituido.Numero.clear();
  N.RpsSubstituido.Serie.clear();
  N.RpsSubstituido.Tipo = TTipoRps::trRPS;

  TDadosPrestador& P = N.Prestador;
  const TElementoXml Prestador = Raiz.FilhoLocal("Prestador");
  P.IdentificacaoPrestador.CpfCnpj = Texto(Prestador, "Inscricao");
  P.IdentificacaoPrestador.InscricaoMunicipal = Texto(Prestador, "InscricaoMunicipal");
  P.RazaoSocial = Texto(Prestador, "RazaoSocial");
  P.NomeFantasia = Texto(Prestador, "NomeFantasia");
  N.OptanteSimplesNacional =
      Texto(Prestador, "SuperSimples") == "0" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  const TElementoXml EnderecoPrestador = Prestador.FilhoLocal("Endereco");
  P.Endereco.Endereco = Texto(EnderecoPrestador, "Logradouro");
  P.Endereco.Numero = Texto(EnderecoPrestador, "Numero");
  P.Endereco.Complemento = Texto(EnderecoPrestador, "Complemento");
  P.Endereco.Bairro = Texto(EnderecoPrestador, "Bairro");
  P.Endereco.CodigoMunicipio = Texto(EnderecoPrestador, "CidadeIBGE");
  P.Endereco.xMunicipio = Texto(EnderecoPrestador, "Cidade");
  P.Endereco.UF = Texto(EnderecoPrestador, "Estado");
  P.Endereco.CEP = Texto(EnderecoPrestador, "Cep");
  P.Endereco.CodigoPais = 1058;
  P.Endereco.xPais = "BRASIL";
  N.OrgaoGerador.CodigoMunicipio = P.Endereco.CodigoMunicipio;
  N.OrgaoGerador.Uf = P.Endereco.UF;

  TDadosServico& S = N.Servico;
  S.MunicipioIncidencia = InteiroOuZero(P.Endereco.CodigoMunicipio);
  const TElementoXml Atividade = Raiz.FilhoLocal("Atividade");
  S.ItemListaServico = Texto(Atividade, "Codigo");
  S.xItemListaServico = Texto(Atividade, "Descricao");
  S.CodigoMunicipio = Texto(Atividade, "CidadeExecucao");

  const TElementoXml Pas = Raiz.FilhoLocal("PAS");
  N.IdentificacaoRps.Tipo = TTipoRps::trRPS;
  N.IdentificacaoRps.Serie.clear();
  N.IdentificacaoRps.Numero = Texto(Pas, "Numero");
  N.DataEmissaoRps = ComoData(LeConteudo(Pas.FilhoLocal("DataGeracao"), tcxData));
  N.dhRecebimento = ComoData(LeConteudo(Pas.FilhoLocal("DataProcessamento"), tcxDataHora));

  S.Discriminacao = QuebrasDaMarca(Texto(Raiz, "Descricao"), QuebradeLinha);
  LeItensDiscriminacao();

  TDadosTomador& T = N.Tomador;
  const TElementoXml Tomador = Raiz.FilhoLocal("Tomador");
  T.IdentificacaoTomador.CpfCnpj = Texto(Tomador, "Inscricao");
  T.IdentificacaoTomador.InscricaoMunicipal = Texto(Tomador, "InscricaoMunicipal");
  T.RazaoSocial = Texto(Tomador, "Nome");
  T.Contato.Email = Texto(Tomador, "Email");
  T.Contato.Telefone.clear();
  const TElementoXml EnderecoTomador = Tomador.FilhoLocal("Endereco");
  T.Endereco.TipoLogradouro.clear();
  T.Endereco.CodigoMunicipio = Texto(EnderecoTomador, "CidadeIBGE");
  T.Endereco.Endereco = Texto(EnderecoTomador, "Logradouro");
  T.Endereco.Numero = Texto(EnderecoTomador, "Numero");
  T.Endereco.Complemento = Texto(EnderecoTomador, "Complemento");
  T.Endereco.Bairro = Texto(EnderecoTomador, "Bairro");
  T.Endereco.xMunicipio = Texto(EnderecoTomador, "Cidade");
  T.Endereco.UF = Texto(EnderecoTomador, "Estado");
  T.Endereco.CEP = Texto(EnderecoTomador, "Cep");
  if (Texto(Tomador, "TipoPessoa") != "1")
    T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF;
  else if (T.Endereco.CodigoMunicipio.empty() ||
           T.Endereco.CodigoMunicipio == P.Endereco.CodigoMunicipio)
    T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJdoMunicipio;
  else
    T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJforaMunicipio;

  TValores& V = S.Valores;
  const auto Decimal = [&](const char* Nome, TipoCampoXml Tipo = tcxDecimal2) {
    return ComoDecimal(LeConteudo(Raiz.FilhoLocal(Nome), Tipo));
  };
  V.BaseCalculo = Decimal("BaseDeCalculo");
  V.ValorIss = Decimal("ValorISS");
  V.ValorServicos = Decimal("ValorTotal");
  V.ValorDeducoes = Decimal("ValorDeducao");
  V.Aliquota = Decimal("Aliquota", tcxDecimal6);
  V.ValorPis = Decimal("ValorPIS");
  V.ValorCofins = Decimal("ValorCOFINS");
  // The retentions are the values the writer sends them from.
  V.ValorIr = Decimal("RetencaoIRRF");
  V.ValorInss = Decimal("RetencaoINSS");
  V.ValorCsll = Decimal("RetencaoCSLL");
  const auto Retido = [](double Valor) { return Valor > 0 ? TnfseSimNao::snSim : TnfseSimNao::snNao; };
  V.RetidoIr = Retido(V.ValorIr);
  V.RetidoInss = Retido(V.ValorInss);
  V.RetidoPis = Retido(Decimal("RetencaoPIS"));
  V.RetidoCofins = Retido(Decimal("RetencaoCOFINS"));
  V.RetidoCsll = Retido(V.ValorCsll);
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.ValorLiquidoNfse = V.ValorServicos - V.RetencoesFederais - V.OutrasRetencoes -
                       V.ValorIssRetido - V.DescontoIncondicionado - V.DescontoCondicionado;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;

  if (const TElementoXml Cancelamento = Raiz.FilhoLocal("Cancelamento")) {
    N.NfseCancelamento.DataHora =
        ComoData(LeConteudo(Cancelamento.FilhoLocal("DataCancelamento"), tcxData));
    N.NfseCancelamento.Sucesso = N.NfseCancelamento.DataHora > 0;
    N.NfseCancelamento.Pedido.CodigoCancelamento = Texto(Cancelamento, "MotivoCodigo");
  }

  std::string Informacoes;
  if (const TElementoXml Grupo = Raiz.FilhoLocal("Informacoes"))
    for (const TElementoXml& Informacao : Grupo.Filhos("Informacao"))
      Informacoes += "\r\n" + Informacao.Texto();
  N.InformacoesComplementares = QuebrasDaMarca(Utf8::Apara(Informacoes), QuebradeLinha);
  N.NomeArq = SoLetrasEDigitos(N.Numero) + "-nfse.xml";
  MontaLinkNFSe();
}

// Web service.

TVEZuNFSeXWebserviceISSLencois::TVEZuNFSeXWebserviceISSLencois(TVEZuNFSeX& Componente,
                                                               const TPerfilServicoWeb& Linha,
                                                               std::string URL)
    : TVEZuNFSeXWebserviceSoap12(Componente, Linha.ContentType, Linha.MetodoHttp, std::move(URL),
                                 Linha.Operacao),
      FLinha(Linha) {}

std::string TVEZuNFSeXWebserviceISSLencois::Envia(const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  const TEmitenteConfNFSe& Emitente = FComponente.Configuracoes().Geral().Emitente;
  const std::string& Operacao = FLinha.ElementoOperacao;
  // The message travels as escaped text, as the framework's escaped parts do.
  const std::string Corpo = TMensagemXml()
                                .Abre("", Operacao)
                                .Campo("", FLinha.ParametroCabecalho, Emitente.InscMun)
                                .Campo("apl2:", "validacao", Emitente.WSSenha)
                                .Abre("", FLinha.ParametroMensagem)
                                .Pronto(EscapaConteudoXml(Mensagem))
                                .Fecha("", FLinha.ParametroMensagem)
                                .Fecha("", Operacao)
                                .Xml();
  return ExecutaEnvio(FLinha.SoapAction, "", Corpo, FLinha.TagsRetorno, FLinha.Namespaces);
}

std::string TVEZuNFSeXWebserviceISSLencois::GerarNFSe(const std::string&,
                                                      const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceISSLencois::Cancelar(const std::string&,
                                                     const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceISSLencois::AjustaXmlRetorno(const std::string& Retorno) {
  const std::string Documento = SemDeclaracoesXml(
      DecodificaEntidadesNFSe(TVEZuNFSeXWebserviceSoap12::AjustaXmlRetorno(Retorno)));
  return LimpaQuebrasDeLinha(RemoveEspacosEntreTags(Documento));
}

}  // namespace NFSe
