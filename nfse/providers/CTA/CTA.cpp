#include "nfse/providers/CTA/CTA.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <variant>

#include "fiscal/core/DFeUtil.h"
#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Resumo.h"

namespace NFSe {

namespace {

using T = TTipoTributacaoRPS;

std::string Texto(TElementoXml Pai, const char* Nome) {
  const TElementoXml No = Pai ? Pai.FilhoLocal(Nome) : TElementoXml();
  return No ? Utf8::Apara(No.Texto()) : std::string();
}

TDateTime LeData(const std::string& Valor, TipoCampoXml Tipo) {
  if (Valor.empty()) return 0;
  try {
    const TValorCampoXml V = LeConteudoTipado("", Valor, Tipo);
    const auto* D = std::get_if<TDataHoraCampoXml>(&V);
    return D ? D->Valor : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string Hexadecimal(const std::string& Bytes) {
  static const char Digitos[] = "0123456789abcdef";
  std::string R;
  for (unsigned char B : Bytes) {
    R += Digitos[B >> 4];
    R += Digitos[B & 15];
  }
  return R;
}

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.DetalharServico = true;
  G.ConsultaLote = false;
  G.ConsultaNFSe = false;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerChaveAcesso = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Versoes = {"2.00", "2.00", "versao"};
  P.Mensagens.NameSpace = "";
  P.Schemas.Validar = false;
  return P;
}

}  // namespace

const TPerfilProvedor& PerfilCTA200() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Writer.

void TNFSeW_CTA200::Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
                          const std::string& Valor, const std::string& Descricao) {
  if (TElementoXml E = AdicionaNo(tcxTexto, "", Tag, Min, Max, Ocorrencias, Valor, Descricao))
    Pai.Adiciona(E);
}

void TNFSeW_CTA200::Decimal(TElementoXml Pai, const char* Tag, int Max, double Valor) {
  if (TElementoXml E = AdicionaNo(tcxDecimal2, "", Tag, 1, Max, 1, Valor)) Pai.Adiciona(E);
}

TElementoXml TNFSeW_CTA200::Grupo(TElementoXml Pai, const char* Tag) {
  TElementoXml No = CriaNo(Tag);
  Pai.Adiciona(No);
  return No;
}

double TNFSeW_CTA200::GeraServicos(TElementoXml Raiz) {
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  double Total = 0;
  for (size_t I = 0; I < 5; ++I) {
    const std::string Nome = "Servico" + std::to_string(I + 1);
    TElementoXml Linha = Grupo(Raiz, Nome.c_str());
    double Quantidade = 0, Unitario = 0;
    std::string Descricao;
    if (I < Itens.Count()) {
      const TItemServicoCollectionItem& Item = Itens.PegaItem(I);
      Quantidade = Item.Quantidade;
      Unitario = Item.ValorUnitario;
      Descricao = Item.Descricao;
    }
    const double Valor = Quantidade * Unitario;
    // A fractional quantity is rounded for its integer element.
    if (TElementoXml E = AdicionaNo(tcxInteiro, "", "QuantidadeDoItem", 1, 10, 1,
                                    static_cast<int32_t>(std::round(Quantidade))))
      Linha.Adiciona(E);
    Texto(Linha, "DescritivoDoItem", 1, 60, 1, Descricao);
    Decimal(Linha, "ValorUnitarioDoItem", 15, Unitario);
    Decimal(Linha, "ValorTotalDoItem", 15, Valor);
    Total += Valor;
  }
  ConfereMaximoOcorrencias("", "Servico", Itens.Count(), 5);
  return Total;
}

bool TNFSeW_CTA200::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("Rps");
  Documento.DefineRaiz(Raiz);
  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;

  TElementoXml Id = Grupo(Raiz, "IdentificacaoRps");
  Texto(Id, "Numero", 1, 15, 1, SomenteDigitos(N.IdentificacaoRps.Numero), "Numero do RPS");
  if (TElementoXml E = AdicionaNo(tcxDataHora, "", "Competencia", 19, 19, 1,
                                  TDataHoraCampoXml{N.Competencia}, "Data de emissão"))
    Id.Adiciona(E);
  Texto(Id, "TipodeTributacao", 1, 1, 1,
        Provider ? Provider->CodificaTipoTributacaoRPS(N.TipoTributacaoRPS) : "");

  const double Total = GeraServicos(Raiz);

  TElementoXml Valores = Grupo(Raiz, "Valores");
  Decimal(Valores, "ValorTotalDosServicos", 15, Total);
  Decimal(Valores, "ValorDeducoes", 15, V.ValorDeducoes);
  Decimal(Valores, "DescontoIncondicionado", 15, V.DescontoIncondicionado);
  Decimal(Valores, "DescontoCondicionado", 15, V.DescontoCondicionado);
  Decimal(Valores, "BaseDeCalculoDoISS", 15, V.BaseCalculo);
  Decimal(Valores, "Aliquota", 5, V.Aliquota);
  Decimal(Valores, "ValorIss", 15, V.ValorIss);

  TElementoXml Info = Grupo(Raiz, "Informacoes");
  Texto(Info, "IssRetido", 1, 1, 1, Provider ? Provider->CodificaSituacaoTributaria(V.IssRetido) : "");
  Texto(Info, "ResponsavelRetencao", 1, 1, 1,
        Provider ? Provider->CodificaResponsavelRetencao(N.Servico.ResponsavelRetencao) : "");
  Texto(Info, "ItemListaServico", 1, 8, NrOcorrItemListaServico,
        FormataItemListaServico(N.Servico.ItemListaServico, FormatoItemListaServico));
  Texto(Info, "ClassificacaoCNAE", 1, 9, 1, SomenteDigitos(N.Servico.CodigoCnae));
  Texto(Info, "CodigoTributacaoMunicipio", 1, 20, 1, N.Servico.CodigoTributacaoMunicipio);

  TElementoXml Retencoes = Grupo(Raiz, "ValoresRetencoes");
  Decimal(Retencoes, "AliquotaPIS", 15, V.AliquotaPis);
  Decimal(Retencoes, "ValorPIS", 15, V.ValorPis);
  Decimal(Retencoes, "AliquotaCOFINS", 15, V.AliquotaCofins);
  Decimal(Retencoes, "ValorCOFINS", 15, V.ValorCofins);
  Decimal(Retencoes, "AliquotaCSLL", 15, V.AliquotaCsll);
  Decimal(Retencoes, "ValorCSLL", 15, V.ValorCsll);
  Decimal(Retencoes, "BaseCalculoINSS", 15, V.BaseCalculo);
  Decimal(Retencoes, "AliquotaINSS", 15, V.AliquotaInss);
  Decimal(Retencoes, "ValorINSS", 15, V.ValorInss);
  Decimal(Retencoes, "AliquotaIR", 15, V.AliquotaIr);
  Decimal(Retencoes, "ValorIR", 15, V.ValorIr);

  Texto(Raiz, "Observacoes", 1, 1000, 1, N.OutrasInformacoes);

  const TDadosTomador& Tom = N.Tomador;
  TElementoXml Tomador = Grupo(Raiz, "Tomador");
  const TTipoPessoa Tipo = Tom.IdentificacaoTomador.Tipo;
  Texto(Tomador, "Tipo", 1, 1, 1,
        Tipo == TTipoPessoa::tpPF ? "2" : Tipo == TTipoPessoa::tpPFNaoIdentificada ? "" : "1");
  Texto(Tomador, "CpfCnpj", 1, 14, 1, Tom.IdentificacaoTomador.CpfCnpj);
  Texto(Tomador, "InscricaoMunicipal", 1, 15, 1, Tom.IdentificacaoTomador.InscricaoMunicipal);
  Texto(Tomador, "InscricaoEstadual", 1, 20, 1, Tom.IdentificacaoTomador.InscricaoEstadual);
  Texto(Tomador, "RazaoSocial", 1, 115, 0, Tom.RazaoSocial);

  const TEndereco& E = Tom.Endereco;
  TElementoXml Endereco = Grupo(Raiz, "Endereco");
  Texto(Endereco, "TipoLogradouro", 1, 50, 1, E.TipoLogradouro);
  Texto(Endereco, "Logradouro", 1, 125, 1, E.Endereco);
  Texto(Endereco, "Numero", 1, 10, 1, E.Numero);
  Texto(Endereco, "Complemento", 1, 60, 1, E.Complemento);
  Texto(Endereco, "Bairro", 1, 60, 1, E.Bairro);
  Texto(Endereco, "CodigoMunicipio", 7, 7, 1, SomenteDigitos(E.CodigoMunicipio));
  Texto(Endereco, "Uf", 2, 2, 1, E.UF);
  if (TElementoXml P = AdicionaNo(tcxInteiro, "", "CodigoPais", 4, 4, 1, E.CodigoPais))
    Endereco.Adiciona(P);
  Texto(Endereco, "Cep", 8, 8, 1, SomenteDigitos(E.CEP));
  Texto(Endereco, "TelefoneContatoTomador", 1, 11, 1, SomenteDigitos(Tom.Contato.Telefone));
  Texto(Endereco, "EmailTomador", 1, 80, 1, Tom.Contato.Email);
  return true;
}

// Reader.

bool TNFSeR_CTA200::LeXml() {
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  tpXML = Arquivo.find("NOTA") != std::string::npos ? TTipoXmlNFSe::txmlNFSe
                                                     : TTipoXmlNFSe::txmlRPS;
  AbreDocumento();
  if (tpXML == TTipoXmlNFSe::txmlNFSe) MontaLinkNFSe();
  Documento.reset();
  return true;
}

// Web service.

TVEZuNFSeXWebserviceCTA200::TVEZuNFSeXWebserviceCTA200(TVEZuNFSeX& Componente,
                                                       std::string MetodoHttp, std::string URL,
                                                       TOperacaoNFSe Operacao, std::string Chave)
    : TVEZuNFSeXWebserviceMulti2(Componente, "", std::move(MetodoHttp), std::move(URL), Operacao),
      FChave(std::move(Chave)) {}

std::string TVEZuNFSeXWebserviceCTA200::Envia(const std::string& Mensagem,
                                              const std::string& Elemento) {
  // The key as a credential the provider holds: sent only over HTTPS, never
  // in a saved copy or a log line.
  BlocoCredenciais({"", {{"ChaveSeguranca", TFonteCredencial::fcSegredo, FChave}}});
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {Elemento});
}

std::string TVEZuNFSeXWebserviceCTA200::Recepcionar(const std::string&,
                                                    const std::string& Mensagem) {
  return Envia(Mensagem, "Informacoes");
}

std::string TVEZuNFSeXWebserviceCTA200::Cancelar(const std::string&,
                                                 const std::string& Mensagem) {
  return Envia(Mensagem, "GerarNfseResposta");
}

std::string TVEZuNFSeXWebserviceCTA200::AjustaXmlRetorno(const std::string& Retorno) {
  static const TModeloRetornoTexto Modelo{
      {"a", "mensagem"}, {"codigo", "Mensagem", "Correcao"}, "Mensagem"};
  if (Retorno.find("</") == std::string::npos) return RetornoTextoPorModelo(Modelo, Retorno);
  static const TAjusteRetorno Passos = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                                        PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
  return AplicaAjusteRetorno(Passos, Retorno, [](const std::string& Texto) { return Texto; });
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderCTA200::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_CTA200>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderCTA200::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_CTA200>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderCTA200::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  return std::make_unique<TVEZuNFSeXWebserviceCTA200>(
      Componente(), MetodoHttp, ExigeUrlServico(PegaUrlServico(Servico), Homologacao), Servico,
      ChaveSeguranca);
}

std::string TVEZuNFSeProviderCTA200::CodificaTipoTributacaoRPS(TTipoTributacaoRPS Valor) {
  switch (Valor) {
    case T::ttTribnoMun: return "0";
    case T::ttTribforaMun: return "1";
    case T::ttTribnoMunIsento:
    case T::ttTribforaMunIsento:
    case T::ttTribnoMunImune:
    case T::ttTribforaMunImune: return "2";
    case T::ttTribnoMunSuspensa:
    case T::ttTribforaMunSuspensa: return "3";
    case T::ttSimplesNacional: return "4";
    case T::ttRetidonoMun: return "5";
    default: return "";
  }
}

TTipoTributacaoRPS TVEZuNFSeProviderCTA200::DecodificaTipoTributacaoRPS(
    bool& Ok, const std::string& Codigo) {
  static const std::pair<const char*, T> Tabela[] = {
      {"0", T::ttTribnoMun},         {"1", T::ttTribforaMun},     {"2", T::ttTribnoMunIsento},
      {"3", T::ttTribnoMunSuspensa}, {"4", T::ttSimplesNacional}, {"5", T::ttRetidonoMun}};
  for (const auto& [C, V] : Tabela)
    if (Codigo == C) {
      Ok = true;
      return V;
    }
  Ok = false;
  return T::ttTribnoMun;
}

std::string TVEZuNFSeProviderCTA200::TrocaRaizRps(const std::string& Xml) {
  const std::string Minusculo = Utf8::Minusculas(Xml);
  size_t Abre = std::string::npos;
  for (size_t P = Minusculo.find('<'); P != std::string::npos; P = Minusculo.find('<', P + 1)) {
    const size_t Fim = Minusculo.find_first_of(" >/", P + 1);
    const std::string Nome = Minusculo.substr(P + 1, Fim == std::string::npos ? Fim : Fim - P - 1);
    if (Nome == "rps" || Nome.ends_with(":rps")) {
      Abre = P;
      break;
    }
  }
  if (Abre == std::string::npos) return Xml;
  const size_t Inicio = Xml.find('>', Abre);
  size_t Fecha = std::string::npos;
  for (size_t P = Minusculo.find("</", Inicio); P != std::string::npos;
       P = Minusculo.find("</", P + 2)) {
    const size_t Fim = Minusculo.find('>', P);
    const std::string Nome = Minusculo.substr(P + 2, Fim == std::string::npos ? Fim : Fim - P - 2);
    if (Nome == "rps" || Nome.ends_with(":rps")) Fecha = P;
  }
  if (Inicio == std::string::npos || Fecha == std::string::npos) return Xml;
  return TMensagemXml()
      .Abre("", "Rps")
      .Pronto(Xml.substr(Inicio + 1, Fecha - Inicio - 1))
      .Fecha("", "Rps")
      .Xml();
}

std::string TVEZuNFSeProviderCTA200::MontaAtributoIdLote(const std::string& Lote) {
  const std::string& Id = PegaConfigGeral().Identificador;
  if (Id.empty()) return {};
  return " " + Id + "=\"" + EscapaTextoXml(Lote) + "\"";
}

std::string TVEZuNFSeProviderCTA200::MomentoEChave(bool Emissao) {
  const TDateTime Instante = Agora();
  const TDataDecomposta D = DecodeDate(Instante);
  const THoraDecomposta H = DecodeTime(Instante);
  char Texto[32];
  std::snprintf(Texto, sizeof Texto, "%04d-%02d-%02dT%02d:%02d:%02d", D.Ano, D.Mes, D.Dia, H.Hora,
                H.Minuto, H.Segundo);
  const std::string Momento = Texto;
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  const std::string K0 = Utf8ParaWindows1252(E.CNPJ + E.WSChaveAcesso + Momento);
  ChaveSeguranca = Emissao ? CodificaBase64(Hexadecimal(CalculaResumo(K0, dgstSHA256)))
                           : CodificaBase64(CalculaResumo(K0, dgstSHA1));
  return Momento;
}

void TVEZuNFSeProviderCTA200::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                TNFSeParamsResponse& Params) {
  MetodoHttp = "POST";
  const std::string Momento = MomentoEChave(true);
  const TConfigWebServices& W = PegaConfigWebServices();
  const std::string Versao = " " + W.AtribVerLote + "=\"" + W.VersaoAtrib + "\"";
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  TNotasFiscais& Notas = Componente().NotasFiscais();
  const TNFSe* Primeira = Notas.Count() > 0 ? &Notas.PegaItem(0).NFSe : nullptr;
  Resposta.XmlEnvio =
      TMensagemXml()
          .Pronto(DeclaracaoXmlUtf8)
          .Abre("", "RpsNfse", Versao + Params.IdAttr)
          .Campo("", "ChaveSeguranca", ChaveSeguranca)
          .Campo("", "Producao", Homologacao ? "1" : "2")
          .Abre("", "Prestador")
          .Campo("", "DataEmissao", Momento)
          .Campo("", "Cnpj", E.CNPJ)
          .Campo("", "InscricaoEstadual", Primeira ? Primeira->Prestador.IdentificacaoPrestador.InscricaoEstadual : "")
          .Campo("", "InscricaoMunicipal", E.InscMun)
          .Campo("", "OptanteSimplesNacional", Primeira ? CodificaSimNao(Primeira->OptanteSimplesNacional) : "")
          .Campo("", "IncentivoFiscal", Primeira ? CodificaSimNao(Primeira->IncentivadorCultural) : "")
          .Fecha("", "Prestador")
          .Abre("", "ListaRps")
          .Pronto(Params.Xml)
          .Fecha("", "ListaRps")
          .Fecha("", "RpsNfse")
          .Xml();
}

void TVEZuNFSeProviderCTA200::LeMensagensRetorno(TElementoXml Raiz,
                                                 TNFSeWebserviceResponse& Resposta) {
  if (!Raiz) return;
  TElementoXml Lista = Raiz.NomeLocal() == "a" ? Raiz : Raiz.FilhoLocal("a");
  if (!Lista) Lista = Raiz.FilhoLocal("Rps");
  if (!Lista) return;
  std::vector<TElementoXml> Entradas = Lista.Filhos("mensagem");
  if (Entradas.empty()) Entradas = Lista.Filhos("ListadeErros");
  for (const TElementoXml& Entrada : Entradas) {
    const std::string Mensagem = Utf8::Apara(Entrada.Texto());
    if (!Mensagem.empty()) AdicionaErro(Resposta, "", Mensagem);
  }
}

std::optional<TArvoreXml> TVEZuNFSeProviderCTA200::LeRetorno(TNFSeWebserviceResponse& Resposta) {
  Resposta.Sucesso = false;
  std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
  if (!Doc) return Doc;
  LeMensagensRetorno(Doc->Raiz(), Resposta);
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

void TVEZuNFSeProviderCTA200::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Rps = Doc->Raiz().FilhoLocal("Rps");
    if (!Rps) return;
    Resposta.NumeroRps = Texto(Rps, "NumeroRPS");
    Resposta.DescSituacao = Texto(Rps, "EstadoDoRPS");
    TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
    Resumo.NumeroRps = Resposta.NumeroRps;
    Resumo.DescSituacao = Resposta.DescSituacao;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderCTA200::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  MetodoHttp = "POST";
  const std::string Momento = MomentoEChave(false);
  const TConfigWebServices& W = PegaConfigWebServices();
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  Resposta.XmlEnvio =
      TMensagemXml()
          .Abre("", "CancelaNfse",
                " " + W.AtribVerLote + "=\"" + W.VersaoDados + "\" Id=\"" +
                    EscapaTextoXml(Info.NumeroNFSe) + "\"")
          .Campo("", "ChaveSeguranca", ChaveSeguranca)
          .Campo("", "Producao", Homologacao ? "1" : "2")
          .Abre("", "Prestador")
          .Campo("", "DataEmissao", Momento)
          .Campo("", "Cnpj", Componente().Configuracoes().Geral().Emitente.CNPJ)
          .Fecha("", "Prestador")
          .Abre("", "Nfse")
          .Abre("", "IdentificacaoNfse")
          .Campo("", "Numero", Info.NumeroNFSe)
          .Fecha("", "IdentificacaoNfse")
          .Campo("", "Justificativa", Info.MotivoCancelamento)
          .Fecha("", "Nfse")
          .Fecha("", "CancelaNfse")
          .Xml();
}

void TVEZuNFSeProviderCTA200::LeNota(TElementoXml No, TNFSeWebserviceResponse& Resposta) {
  Resposta.NumeroNota = Texto(No, "numero_nfse");
  Resposta.SerieNota = Texto(No, "serie_nfse");
  const TDateTime Dia = LeData(Texto(No, "data_nfse"), tcxDataBR);
  const TDateTime Hora = LeData(Texto(No, "hora_nfse"), tcxHora);
  Resposta.Data = Dia == 0 ? 0 : Dia + (Hora - std::floor(Hora));
  Resposta.Situacao = Texto(No, "situacao_codigo_nfse");
  Resposta.DescSituacao = Texto(No, "situacao_descricao_nfse");
  std::string Link = Texto(No, "link_nfse");
  TrocaTodos(Link, "&amp;", "&");
  Resposta.Link = Link;
  Resposta.Protocolo = Texto(No, "cod_verificador_autenticidade");
  TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
  Resumo.NumeroNota = Resposta.NumeroNota;
  Resumo.SerieRps = Resposta.SerieNota;
  Resumo.Data = Resposta.Data;
  Resumo.Situacao = Resposta.Situacao;
  Resumo.DescSituacao = Resposta.DescSituacao;
  Resumo.Link = Resposta.Link;
  Resumo.CodigoVerificacao = Resposta.Protocolo;
}

void TVEZuNFSeProviderCTA200::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const bool ComNfse = Resposta.XmlRetorno.find("<nfse>") != std::string::npos;
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    if (!ComNfse) {
      LeNota(Raiz, Resposta);
      return;
    }
    const std::vector<TElementoXml> Entradas = Raiz.Filhos("nfse");
    if (Entradas.empty() && Resposta.Sucesso) {
      CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    TNotasFiscais& Notas = Componente().NotasFiscais();
    for (const TElementoXml& Entrada : Entradas) {
      const std::string NumeroRps = Texto(Entrada.FilhoLocal("rps"), "nro_recibo_provisorio");
      if (const TElementoXml Nf = Entrada.FilhoLocal("nf"))
        LeNota(Nf, Resposta);
      else
        Resposta.NumeroNota.clear();
      TNotaFiscal* Nota = !NumeroRps.empty()               ? Notas.BuscaPorNumeroRps(NumeroRps)
                          : !Resposta.NumeroNota.empty() ? Notas.BuscaPorNumeroNFSe(Resposta.NumeroNota)
                                                         : nullptr;
      SalvaArquivoNFSe(CarregaNotaXml(Nota, Entrada.XmlExterno()));
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
