#include "nfse/core/ReescritaRequisicao.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/MensagemXml.h"

namespace NFSe {

namespace {

bool FimDeNome(char C) { return C == ' ' || C == '>' || C == '/' || C == '\t' || C == '\r' || C == '\n'; }

// Whether an opening tag of that whole name starts at P.
bool AbreEm(std::string_view Texto, size_t P, std::string_view Nome) {
  const size_t Depois = P + 1 + Nome.size();
  return Depois < Texto.size() && Texto[P] == '<' && Texto.substr(P + 1, Nome.size()) == Nome &&
         FimDeNome(Texto[Depois]);
}

// The position of the first opening tag of that whole name from De; npos
// when none.
size_t AberturaDe(std::string_view Texto, std::string_view Nome, size_t De = 0) {
  for (size_t P = Texto.find('<', De); P != std::string_view::npos; P = Texto.find('<', P + 1))
    if (AbreEm(Texto, P, Nome)) return P;
  return std::string_view::npos;
}

// The start of the root's opening tag: the first "<" that opens no
// declaration, instruction or comment.
size_t InicioDaRaiz(std::string_view Texto) {
  for (size_t P = Texto.find('<'); P != std::string_view::npos; P = Texto.find('<', P + 1)) {
    if (P + 1 < Texto.size() && Texto[P + 1] != '?' && Texto[P + 1] != '!') return P;
  }
  return std::string_view::npos;
}

}  // namespace

bool ReescritaDoServico(const TReescrita& R, TOperacaoNFSe Servico, bool AntesDaValidacao) {
  if (R.AntesDaValidacao != AntesDaValidacao) return false;
  return R.Servicos.empty() ||
         std::find(R.Servicos.begin(), R.Servicos.end(), Servico) != R.Servicos.end();
}

std::string AplicaReescritas(const TReescritas& Reescritas, TOperacaoNFSe Servico,
                             bool AntesDaValidacao, std::string Texto,
                             const TMontaBloco& MontaBloco) {
  for (const TReescrita& R : Reescritas) {
    if (!ReescritaDoServico(R, Servico, AntesDaValidacao)) continue;
    if (R.AplicaComBloco)
      Texto = R.AplicaComBloco(Texto, MontaBloco ? MontaBloco(R.Credenciais) : std::string());
    else
      Texto = R.Aplica(Texto);
  }
  return Texto;
}

TReescrita ReescritaComCredenciais(TBlocoCredenciais Bloco, std::vector<TOperacaoNFSe> Servicos,
                                   bool AntesDaValidacao, TAplicaComBloco Aplica) {
  TReescrita R;
  R.Servicos = std::move(Servicos);
  R.AntesDaValidacao = AntesDaValidacao;
  R.AplicaComBloco = std::move(Aplica);
  R.Credenciais = std::move(Bloco);
  return R;
}

std::string RemoveNamespacePadrao(std::string_view Texto, std::string_view Uri, bool Todas) {
  const std::string Declaracao = DeclaracaoNamespacePadrao(Uri);
  if (Todas) return SubstituiTexto(Texto, Declaracao, "");
  std::string R(Texto);
  if (const size_t P = R.find(Declaracao); P != std::string::npos) R.erase(P, Declaracao.size());
  return R;
}

namespace {

// Where the root starts and its content.
struct TRaiz {
  size_t Inicio;
  std::string_view Conteudo;
};

std::optional<TRaiz> LocalizaRaiz(std::string_view Texto) {
  const size_t Inicio = InicioDaRaiz(Texto);
  if (Inicio == std::string_view::npos) return std::nullopt;
  const size_t FimAbertura = Texto.find('>', Inicio);
  if (FimAbertura == std::string_view::npos) return std::nullopt;
  size_t FimNome = Inicio + 1;
  while (FimNome < FimAbertura && !FimDeNome(Texto[FimNome])) ++FimNome;
  const std::string_view Antigo = Texto.substr(Inicio + 1, FimNome - Inicio - 1);
  std::string_view Conteudo;
  if (Texto[FimAbertura - 1] != '/') {
    const size_t Fecha = Texto.rfind("</" + std::string(Antigo));
    if (Fecha == std::string_view::npos || Fecha < FimAbertura) return std::nullopt;
    Conteudo = Texto.substr(FimAbertura + 1, Fecha - FimAbertura - 1);
  }
  return TRaiz{Inicio, Conteudo};
}

}  // namespace

std::string ConteudoDaRaiz(std::string_view Texto) {
  const std::optional<TRaiz> Raiz = LocalizaRaiz(Texto);
  return std::string(Raiz ? Raiz->Conteudo : Texto);
}

std::string ConteudoDoElemento(std::string_view Texto, std::string_view Nome, std::string_view Uri) {
  const std::string Abertura = TMensagemXml().Abre("", Nome, DeclaracaoNamespacePadrao(Uri)).Xml();
  const std::string Fechamento = FechamentoXml("", Nome);
  const size_t Inicio = Texto.find(Abertura);
  if (Inicio == std::string_view::npos) return {};
  const size_t De = Inicio + Abertura.size();
  const size_t Ate = Texto.find(Fechamento, De);
  if (Ate == std::string_view::npos) return {};
  return std::string(Texto.substr(De, Ate - De));
}

std::string ElementoComNamespace(std::string_view Nome, std::string_view Uri,
                                 std::string_view Conteudo) {
  return TMensagemXml().Envolve("", Nome, Conteudo, DeclaracaoNamespacePadrao(Uri)).Xml();
}

std::string TrocaRaiz(std::string_view Texto, std::string_view Nome, std::string_view Declaracoes,
                      std::string_view Antes, std::string_view Depois) {
  const std::optional<TRaiz> Raiz = LocalizaRaiz(Texto);
  if (!Raiz) return std::string(Texto);
  return std::string(Texto.substr(0, Raiz->Inicio)) + TMensagemXml()
                                                          .Abre("", Nome, Declaracoes)
                                                          .Pronto(Antes)
                                                          .Pronto(Raiz->Conteudo)
                                                          .Pronto(Depois)
                                                          .Fecha("", Nome)
                                                          .Xml();
}

std::string DeclaraNamespacePadrao(std::string_view Texto, std::string_view Uri) {
  const size_t Inicio = InicioDaRaiz(Texto);
  if (Inicio == std::string_view::npos) return std::string(Texto);
  const size_t FimAbertura = Texto.find('>', Inicio);
  if (FimAbertura == std::string_view::npos ||
      Texto.substr(Inicio, FimAbertura - Inicio).find(" xmlns=\"") != std::string_view::npos)
    return std::string(Texto);
  size_t FimNome = Inicio + 1;
  while (FimNome < FimAbertura && !FimDeNome(Texto[FimNome])) ++FimNome;
  return std::string(Texto.substr(0, FimNome)) + DeclaracaoNamespacePadrao(Uri) + std::string(Texto.substr(FimNome));
}

std::string DeclaraNamespacePadraoNoElemento(std::string_view Texto, std::string_view Nome, std::string_view Uri) {
  const std::string Declaracao = DeclaracaoNamespacePadrao(Uri);
  std::string R;
  size_t Copiado = 0;
  for (size_t P = AberturaDe(Texto, Nome); P != std::string_view::npos; P = AberturaDe(Texto, Nome, P + 1)) {
    const size_t FimNome = P + 1 + Nome.size();
    R += Texto.substr(Copiado, FimNome - Copiado);
    R += Declaracao;
    Copiado = FimNome;
  }
  return R + std::string(Texto.substr(Copiado));
}

std::string InsereAntesDaTag(std::string_view Texto, std::string_view Tag, std::string_view Bloco) {
  const size_t P = Tag.empty() ? Texto.rfind("</") : AberturaDe(Texto, Tag);
  if (P == std::string_view::npos) return std::string(Texto);
  return std::string(Texto.substr(0, P)) + std::string(Bloco) + std::string(Texto.substr(P));
}

std::string RenomeiaElemento(std::string_view Texto, std::string_view De, std::string_view Para) {
  std::string R;
  size_t Copiado = 0;
  for (size_t P = Texto.find('<'); P != std::string_view::npos; P = Texto.find('<', P + 1)) {
    const size_t Nome = P + 1 + (P + 1 < Texto.size() && Texto[P + 1] == '/' ? 1 : 0);
    const size_t Depois = Nome + De.size();
    if (Depois >= Texto.size() || Texto.substr(Nome, De.size()) != De || !FimDeNome(Texto[Depois])) continue;
    R += Texto.substr(Copiado, Nome - Copiado);
    R += Para;
    Copiado = Depois;
  }
  return R + std::string(Texto.substr(Copiado));
}

std::string RenomeiaEnvoltorio(std::string_view Texto, std::string_view De, std::string_view Para,
                               std::string_view Filho) {
  const std::string Abre = AberturaXml("", De);
  const std::string FechaFilho = FechamentoXml("", Filho);
  std::string R;
  size_t Copiado = 0;
  for (size_t P = Texto.find(Abre); P != std::string_view::npos; P = Texto.find(Abre, P + 1)) {
    if (!AbreEm(Texto, P + Abre.size(), Filho)) continue;
    R += Texto.substr(Copiado, P - Copiado);
    R += AberturaXml("", Para);
    Copiado = P + Abre.size();
  }
  R += Texto.substr(Copiado);
  return SubstituiTexto(R, FechaFilho + FechamentoXml("", De), FechaFilho + FechamentoXml("", Para));
}

std::string InsereAntes(std::string_view Texto, std::string_view Marca, std::string_view Bloco) {
  const size_t P = Texto.find(Marca);
  if (P == std::string_view::npos) return std::string(Texto);
  return std::string(Texto.substr(0, P)) + std::string(Bloco) + std::string(Texto.substr(P));
}

std::string RemoveTrecho(std::string_view Texto, std::string_view De, std::string_view Ate) {
  const size_t Inicio = Texto.find(De);
  if (Inicio == std::string_view::npos) return std::string(Texto);
  const size_t Fim = Texto.find(Ate, Inicio + De.size());
  if (Fim == std::string_view::npos) return std::string(Texto);
  return std::string(Texto.substr(0, Inicio)) + std::string(Texto.substr(Fim + Ate.size()));
}

std::string RemoveTrechoAte(std::string_view Texto, std::string_view De, std::string_view Ate) {
  const size_t Inicio = Texto.find(De);
  if (Inicio == std::string_view::npos) return std::string(Texto);
  const size_t Fim = Texto.find(Ate, Inicio + De.size());
  if (Fim == std::string_view::npos) return std::string(Texto);
  return std::string(Texto.substr(0, Inicio)) + std::string(Texto.substr(Fim));
}

TReescrita ReescritaRemoveNamespacePadrao(std::string Uri, bool Todas) {
  return {[Uri = std::move(Uri), Todas](std::string_view T) {
    return RemoveNamespacePadrao(T, Uri, Todas);
  }};
}

TReescrita ReescritaTrocaRaiz(std::string Nome, std::string Declaracoes, std::string Antes,
                              std::string Depois) {
  return {[=](std::string_view T) { return TrocaRaiz(T, Nome, Declaracoes, Antes, Depois); }};
}

TReescrita ReescritaDeclaraNamespacePadrao(std::string Uri) {
  return {[Uri = std::move(Uri)](std::string_view T) { return DeclaraNamespacePadrao(T, Uri); }};
}

TReescrita ReescritaInsereAntesDaTag(std::string Tag, std::string Bloco) {
  return {[Tag = std::move(Tag), Bloco = std::move(Bloco)](std::string_view T) {
    return InsereAntesDaTag(T, Tag, Bloco);
  }};
}

TReescrita ReescritaRemoveTrecho(std::string De, std::string Ate) {
  return {[De = std::move(De), Ate = std::move(Ate)](std::string_view T) {
    return RemoveTrecho(T, De, Ate);
  }};
}

TReescrita ReescritaRemoveTrechoAte(std::string De, std::string Ate) {
  return {[De = std::move(De), Ate = std::move(Ate)](std::string_view T) {
    return RemoveTrechoAte(T, De, Ate);
  }};
}

TReescrita ReescritaSubstitui(std::string De, std::string Para) {
  return {[De = std::move(De), Para = std::move(Para)](std::string_view T) {
    return SubstituiTexto(T, De, Para);
  }};
}

}  // namespace NFSe
