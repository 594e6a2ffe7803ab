#include "nfse/core/FormaRequisicao.h"

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/ConfigProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

std::string Substitui(std::string Texto, const std::string& De, const std::string& Para) {
  for (size_t P = Texto.find(De); P != std::string::npos; P = Texto.find(De, P + Para.size()))
    Texto.replace(P, De.size(), Para);
  return Texto;
}

// The wrapper's prefix as the writer takes it: "p:", or none.
std::string PrefixoDe(const TEnvoltorio& E) { return E.Prefixo.empty() ? E.Prefixo : E.Prefixo + ":"; }

std::string Parte(const TParteRequisicao& P, const std::string& Texto) {
  std::string Conteudo =
      P.Antes + (P.Conteudo == TConteudoParte::cpConteudoRaiz ? ConteudoDaRaiz(Texto) : Texto);
  if (P.Conteudo == TConteudoParte::cpEscapado) Conteudo = EscapaConteudoXml(Conteudo);
  if (P.Conteudo == TConteudoParte::cpCData) Conteudo = EnvolveCData(Conteudo);
  if (P.Elemento.empty()) return Conteudo;
  return TMensagemXml().Envolve("", P.Elemento, Conteudo).Xml();
}

}  // namespace

std::string CabecalhoSoapDadosCabecalho(const std::string& DadosCabecalho) {
  return DadosCabecalho;
}

TRequisicaoOperacao ResolveRequisicao(const TOperacoesPerfil& Operacoes,
                                      const TLinhaOperacao& Linha,
                                      const std::vector<TPapelUri>& Papeis,
                                      const TContextoUris& Contexto,
                                      const TVEZuNFSeXConfigParams& Params) {
  TRequisicaoOperacao R;
  R.Operacao = Linha.Servico;
  R.Transporte = Operacoes.Transporte;
  R.ContentType = Operacoes.ContentType;
  R.RetornoComoTexto = Operacoes.RetornoComoTexto;
  R.VerificaStatusHttp = Operacoes.VerificaStatusHttp;
  R.FalhaSemCaminho = Operacoes.FalhaSemCaminho;
  R.AutorizacaoSempre = Operacoes.AutorizacaoSempre;
  R.Cabecalhos = Operacoes.Cabecalhos;
  const std::string& Op =
      Contexto.Homologacao && !Linha.OpHomologacao.empty() ? Linha.OpHomologacao : Linha.Op;
  const std::string& Palavra = Contexto.Homologacao && !Linha.AcaoHomologacao.empty()
                                   ? Linha.AcaoHomologacao
                                   : Linha.Acao.empty() ? Op : Linha.Acao;

  R.Forma = Operacoes.Forma;
  R.Forma.Credenciais.insert(R.Forma.Credenciais.begin(), Linha.Blocos.begin(), Linha.Blocos.end());
  for (TEnvoltorio& E : R.Forma.Envoltorios) {
    E.Nome = Substitui(Substitui(E.Nome, "{Op}", Op), "{Acao}", Palavra);
    if (!Linha.Namespace.empty()) E.Namespace = Linha.Namespace;
    if (Linha.Local) E.Local = *Linha.Local;
    if (E.Local == TLocalNamespace::lnNenhum) E.Namespace.clear();
    else E.Namespace = ResolveUri(Papeis, E.Namespace, Contexto);
  }
  R.Forma.Antes = Substitui(R.Forma.Antes, "{Acao}", Linha.Acao.empty() ? Op : Linha.Acao);
  if (Linha.SemCabecalho) R.Forma.Cabecalho.Elemento.clear();
  if (Linha.SemDados) R.Forma.SemDados = true;
  if (!Linha.Dados.empty()) R.Forma.Dados.Elemento = Linha.Dados;
  if (Linha.Conteudo) R.Forma.Cabecalho.Conteudo = R.Forma.Dados.Conteudo = *Linha.Conteudo;

  for (const auto& [Prefixo, Papel] : Operacoes.Namespaces)
    R.Namespaces.push_back(AtributoNamespace(Prefixo, ResolveUri(Papeis, Papel, Contexto)));
  for (const auto& [Prefixo, Papel] : Linha.Namespaces)
    R.Namespaces.push_back(AtributoNamespace(Prefixo, ResolveUri(Papeis, Papel, Contexto)));

  const TAcaoSoap& A = Operacoes.Acao;
  switch (A.Origem) {
    case TOrigemAcao::oaTabela: R.Acao = Contexto.Ambiente.SoapAction; break;
    case TOrigemAcao::oaLiteral: R.Acao = A.Texto; break;
    case TOrigemAcao::oaPapel: R.Acao = ResolveUri(Papeis, A.Texto, Contexto); break;
    case TOrigemAcao::oaPapelProducao: {
      TContextoUris Producao = Contexto;
      Producao.Homologacao = false;
      R.Acao = ResolveUri(Papeis, A.Texto, Producao);
      break;
    }
  }
  if (A.ComPalavra) R.Acao += A.Separador + Palavra;
  R.Acao += Contexto.Homologacao ? A.SufixoHomologacao : A.SufixoProducao;

  for (auto [De, Para] : Linha.TrocasDados) {
    for (size_t P = Para.find("{Uri:"); P != std::string::npos; P = Para.find("{Uri:", P)) {
      const size_t Fim = Para.find('}', P);
      if (Fim == std::string::npos) break;
      const std::string Valor =
          EscapaTextoXml(ResolveUri(Papeis, Para.substr(P + 5, Fim - P - 5), Contexto));
      Para.replace(P, Fim - P + 1, Valor);
      P += Valor.size();
    }
    R.TrocasDados.emplace_back(De, Para);
  }

  for (const std::string& Modelo : Linha.Caminho.empty() ? Operacoes.Caminho : Linha.Caminho) {
    std::string Tag = Substitui(Substitui(Modelo, "{Op}", Op), "{Resposta}", Linha.Resposta);
    const size_t Inicio = Tag.find("{Param:");
    if (Inicio != std::string::npos) {
      const size_t Fim = Tag.find('}', Inicio);
      const std::string Nome = Tag.substr(Inicio + 7, Fim - Inicio - 7);
      Tag.replace(Inicio, Fim - Inicio + 1, Params.LeValor(Nome));
    }
    if (!Tag.empty()) R.TagsRetorno.push_back(Tag);
  }
  return R;
}

std::string MontaCorpo(const TFormaRequisicao& Forma, const std::string& Cabecalho,
                       const std::string& Mensagem,
                       const std::vector<std::string>& BlocosFinais) {
  std::string Corpo;
  if (!Forma.Cabecalho.Elemento.empty() || Forma.CabecalhoSemElemento)
    Corpo += Parte(Forma.Cabecalho, Cabecalho);
  std::string Blocos;
  for (const std::string& Bloco : BlocosFinais) Blocos += Bloco;
  if (Forma.CredenciaisAntesDosDados) Corpo += Blocos;
  if (!Forma.SemDados) Corpo += Parte(Forma.Dados, Mensagem);
  if (!Forma.CredenciaisAntesDosDados) Corpo += Blocos;
  for (auto E = Forma.Envoltorios.rbegin(); E != Forma.Envoltorios.rend(); ++E) {
    std::string Atributos;
    if (E->Local == TLocalNamespace::lnNoElemento) Atributos += " " + AtributoNamespace(E->Prefixo, E->Namespace);
    for (const std::string& Atributo : E->Atributos) Atributos += " " + Atributo;
    Corpo = TMensagemXml().Envolve(PrefixoDe(*E), E->Nome, Corpo, Atributos).Xml();
  }
  return Forma.Antes + Corpo;
}

std::vector<std::string> NamespacesEnvelope(const TRequisicaoOperacao& Requisicao) {
  std::vector<std::string> R = Requisicao.Namespaces;
  for (const TEnvoltorio& E : Requisicao.Forma.Envoltorios)
    if (E.Local == TLocalNamespace::lnNoEnvelope) R.push_back(AtributoNamespace(E.Prefixo, E.Namespace));
  return R;
}

}  // namespace NFSe
