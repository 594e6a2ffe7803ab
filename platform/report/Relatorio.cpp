#include "platform/report/Relatorio.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/report/Montagem.h"
#include "platform/report/Trabalho.h"
#include "platform/report/Unidades.h"

namespace Rel {

namespace {

// Preparations under way on this thread, and how many have begun: the
// names of a report are indexed once per preparation.
thread_local int Preparacoes = 0;
thread_local std::uint64_t Epoca = 0;

class TEmPreparacao {
public:
  TEmPreparacao() {
    ++Preparacoes;
    ++Epoca;
  }
  ~TEmPreparacao() { --Preparacoes; }
  TEmPreparacao(const TEmPreparacao&) = delete;
  TEmPreparacao& operator=(const TEmPreparacao&) = delete;
};

struct THashNome {
  using is_transparent = void;
  size_t operator()(std::string_view Nome) const { return std::hash<std::string_view>{}(Nome); }
};

}  // namespace

// The first object of each name, in the order Procura walks them, and the
// versions of the containers read, to tell when it no longer holds.
struct TRelatorio::TIndice {
  std::uint64_t EpocaMontagem = Epoca;
  std::vector<std::pair<const std::uint64_t*, std::uint64_t>> Versoes;
  std::unordered_map<std::string, TObjeto*, THashNome, std::equal_to<>> Nomes;

  explicit TIndice(const TRelatorio& R) {
    Acrescenta(static_cast<const TNivelDados&>(R));
    Versoes.emplace_back(&R.FVersaoLaterais, R.FVersaoLaterais);
    for (const auto& L : R.Laterais()) {
      Nomes.try_emplace(L->Nome, L.get());
      Acrescenta(static_cast<const TContainer&>(*L));
    }
  }

  bool Vale() const {
    if (EpocaMontagem != Epoca) return false;
    for (const auto& [Atual, Lida] : Versoes)
      if (*Atual != Lida) return false;
    return true;
  }

private:
  void Acrescenta(const TContainer& C) {
    Versoes.emplace_back(&C.Versao(), C.Versao());
    for (const auto& O : C.Objetos()) {
      Nomes.try_emplace(O->Nome, O.get());
      if (const TContainer* Dentro = O->Conteudo()) Acrescenta(*Dentro);
    }
  }

  void Acrescenta(const TNivelDados& N) {
    Versoes.emplace_back(&N.Versao(), N.Versao());
    for (const auto& G : N.Grupos()) {
      Versoes.emplace_back(&G->Versao(), G->Versao());
      for (const auto& B : G->Cabecalhos()) Acrescenta(static_cast<const TContainer&>(*B));
      for (const auto& B : G->Rodapes()) Acrescenta(static_cast<const TContainer&>(*B));
    }
    for (const auto& E : N.Elementos()) {
      if (E.Banda) Acrescenta(static_cast<const TContainer&>(*E.Banda));
      if (E.SubDetalhe) Acrescenta(*E.SubDetalhe);
    }
  }
};

// The page flow of one report: its bands walked over its records and placed
// on pages.
class TPreparador {
public:
  // Numeros receives the number of each page added; numbering goes on from
  // PaginaInicial.
  TPreparador(TDadosDocumento& Documento, TRelatorio& Relatorio, int PaginaInicial, std::vector<int>& Numeros)
      : FDoc(Documento), FRel(Relatorio), FNumero(PaginaInicial), FNumeros(Numeros) {}

  void Executa() {
    const TEmPreparacao Preparacao;
    FRel.FPagina = FNumero;
    FRel.FNovaPagina = false;
    if (FRel.AntesDeImprimir) FRel.AntesDeImprimir(FRel);
    FLargura = UnidadesDeMm(FRel.Papel.Largura);
    FAltura = UnidadesDeMm(FRel.Papel.Altura);
    FTopo = UnidadesDeMm(FRel.Margens.Superior);
    FBase = FAltura - UnidadesDeMm(FRel.Margens.Inferior);
    FDireita = FLargura - UnidadesDeMm(FRel.Margens.Direita);
    IniciaPagina(true);
    ImprimeNivel(FRel, true);
    FinalizaPagina();
  }

private:
  TDadosDocumento& FDoc;
  TRelatorio& FRel;
  int FNumero;
  std::vector<int>& FNumeros;
  double FLargura = 0, FAltura = 0, FTopo = 0, FBase = 0, FDireita = 0;
  // Where the bands of the page go, beside its side panels.
  double FEsquerda = 0, FLarguraUtil = 0;
  double FY = 0, FLimite = 0;
  bool FEmDados = false;         // walking the report's records: pages get column headers
  bool FColunasImpressas = false;
  bool FConteudo = false;        // the page holds more than its headers
  // Details in columns: the row being filled.
  int FColuna = 0;
  double FTopoLinha = 0, FAlturaLinha = 0;

  template <class F>
  void ParaCada(TTipoBanda Tipo, F&& Faz) {
    for (const auto& E : FRel.Elementos())
      if (E.Banda && E.Banda->Tipo == Tipo) Faz(*E.Banda);
  }

  // Runs the band's hook and lays it out; false when it does not print.
  bool Prepara(TBanda& B, TBandaMontada& M, double Largura) {
    if (!B.Visivel) return false;
    bool Imprime = true;
    if (B.AntesDeImprimir) B.AntesDeImprimir(B, Imprime);
    if (!Imprime) return false;
    M = MontaBanda(B, Largura);
    return true;
  }

  void Poe(TBandaMontada& M, double X, double Y) {
    auto& Itens = FDoc.Paginas.back().Itens;
    for (TItem& Item : M.Itens) {
      Desloca(Item, X, Y);
      Itens.push_back(std::move(Item));
    }
  }

  void PoeFixa(TBanda& B, TBandaMontada& M) {
    Poe(M, FEsquerda, FY);
    FY += M.Altura;
    if (B.DepoisDeImprimir) B.DepoisDeImprimir(B);
  }

  using TMontadas = std::vector<std::pair<TBanda*, TBandaMontada>>;

  // The bands of a kind that print now, laid out, and their total height.
  TMontadas MontaTodas(TTipoBanda Tipo, double& Total) {
    TMontadas Montadas;
    Total = 0;
    ParaCada(Tipo, [&](TBanda& B) {
      TBandaMontada M;
      if (!Prepara(B, M, FLarguraUtil)) return;
      Total += M.Altura;
      Montadas.emplace_back(&B, std::move(M));
    });
    return Montadas;
  }

  // Headers and footers print where they fall, without a check.
  void PoeTodas(TMontadas& Montadas) {
    for (auto& [B, M] : Montadas) PoeFixa(*B, M);
  }

  void ImprimeFixas(TTipoBanda Tipo) {
    double Total;
    auto Montadas = MontaTodas(Tipo, Total);
    PoeTodas(Montadas);
  }

  void IniciaPagina(bool ComColunas) {
    FDoc.Paginas.push_back({FLargura, FAltura, {}});
    FNumeros.push_back(++FNumero);
    FRel.FPagina = FNumero;
    PoeLaterais();
    FY = FTopo;
    FConteudo = false;
    FColunasImpressas = false;
    FColuna = 0;
    ImprimeFixas(TTipoBanda::CabecalhoPagina);
    // Footers keep the room they have now; their hooks run at the foot.
    double Reserva = 0;
    ParaCada(TTipoBanda::RodapePagina, [&](TBanda& B) {
      if (B.Visivel) Reserva += B.Altura;
    });
    FLimite = FBase - Reserva;
    if (ComColunas && FEmDados) {
      FColunasImpressas = true;
      ImprimeFixas(TTipoBanda::CabecalhoColuna);
    }
    FRel.FNovaPagina = false;
  }

  void PoeLaterais() {
    double Esquerda = UnidadesDeMm(FRel.Margens.Esquerda), Direita = FDireita;
    for (const auto& L : FRel.Laterais()) {
      if (!L->Visivel) continue;
      L->Altura = FBase - FTopo;
      TBandaMontada M = MontaPainel(*L);
      if (L->Lado == TLado::Esquerda) {
        Poe(M, Esquerda, FTopo);
        Esquerda += L->Largura;
      } else {
        Direita -= L->Largura;
        Poe(M, Direita, FTopo);
      }
    }
    FEsquerda = Esquerda;
    FLarguraUtil = Direita - Esquerda;
  }

  void FinalizaPagina() {
    FechaLinhaColunas();
    double Total;
    auto Rodapes = MontaTodas(TTipoBanda::RodapePagina, Total);
    FY = FBase - Total;
    PoeTodas(Rodapes);
  }

  void QuebraPagina() {
    FinalizaPagina();
    IniciaPagina(true);
  }

  void FechaLinhaColunas() {
    if (FColuna == 0) return;
    FY = FTopoLinha + FAlturaLinha;
    FColuna = 0;
  }

  // The first record of the report: column headers on this page, or on the
  // next one with the record when they do not fit here.
  void EntraDados() {
    FEmDados = true;
    if (FColunasImpressas) return;
    double Total;
    auto Cabecalhos = MontaTodas(TTipoBanda::CabecalhoColuna, Total);
    if (FConteudo && FY + Total > FLimite + Folga) {
      FinalizaPagina();
      IniciaPagina(false);
    }
    FColunasImpressas = true;
    PoeTodas(Cabecalhos);
  }

  void ImprimeBanda(TBanda& B) {
    const bool EmColunas = B.Colunas > 1;
    const double LarguraColuna = B.LarguraColuna > 0 ? B.LarguraColuna
                                 : EmColunas ? (FLarguraUtil - (B.Colunas - 1) * B.EspacoColunas) / B.Colunas
                                             : FLarguraUtil;
    TBandaMontada M;
    if (!Prepara(B, M, LarguraColuna)) return;
    if (B.Quebra == TQuebraPagina::Antes) FRel.FNovaPagina = true;
    if (FRel.FNovaPagina) {
      FRel.FNovaPagina = false;
      if (FConteudo) QuebraPagina();
    }
    if (EmColunas) {
      PoeEmColuna(B, M, LarguraColuna);
    } else {
      FechaLinhaColunas();
      Coloca(B, M);
    }
    if (B.DepoisDeImprimir) B.DepoisDeImprimir(B);
    if (B.Quebra == TQuebraPagina::Depois) FRel.FNovaPagina = true;
  }

  void PoeEmColuna(const TBanda& B, TBandaMontada& M, double LarguraColuna) {
    const bool NaoCabe = (FColuna == 0 ? FY : FTopoLinha) + M.Altura > FLimite + Folga;
    if (NaoCabe && (FConteudo || FColuna > 0)) {
      FechaLinhaColunas();
      QuebraPagina();
    }
    if (FColuna == 0) {
      FTopoLinha = FY;
      FAlturaLinha = 0;
    }
    Poe(M, FEsquerda + FColuna * (LarguraColuna + B.EspacoColunas), FTopoLinha);
    FAlturaLinha = std::max(FAlturaLinha, M.Altura);
    FConteudo = true;
    if (++FColuna >= B.Colunas) FechaLinhaColunas();
  }

  // Places a band in what is left of the page, breaking pages as needed. A
  // band that may split leaves its first lines here; one taller than an empty
  // page is split anyway.
  void Coloca(const TBanda& B, TBandaMontada& M) {
    for (;;) {
      const double Livre = FLimite - FY;
      // A page without room at all takes the band as it is.
      if (M.Altura <= Livre + Folga || (!FConteudo && Livre <= Folga)) {
        Poe(M, FEsquerda, FY);
        FY += M.Altura;
        FConteudo = true;
        return;
      }
      bool Dividida = false;
      if (B.PodeDividir || !FConteudo) {
        TBandaMontada Parte = Divide(M, Livre, !FConteudo);
        if (Parte.Altura > Folga) {
          Poe(Parte, FEsquerda, FY);
          FConteudo = true;
          Dividida = true;
        }
      }
      QuebraPagina();
      // A band moved whole is laid out for its page, with what the bands
      // that closed and opened the pages changed.
      if (!Dividida) M = MontaBanda(B, FLarguraUtil);
    }
  }

  void ImprimeGrupos(const TNivelDados& N, size_t De, bool Cabecalhos) {
    const auto& Grupos = N.Grupos();
    if (Cabecalhos) {
      for (size_t G = De; G < Grupos.size(); ++G)
        for (const auto& B : Grupos[G]->Cabecalhos()) ImprimeBanda(*B);
    } else {
      for (size_t G = Grupos.size(); G-- > De;)
        for (const auto& B : Grupos[G]->Rodapes()) ImprimeBanda(*B);
    }
  }

  void ImprimeNivel(TNivelDados& N, bool Principal) {
    N.FQuantidade = N.Registros ? std::max(0, N.Registros()) : 1;
    N.FRegistro = 0;
    auto Bandas = [&](TTipoBanda Tipo) {
      for (const auto& E : N.Elementos())
        if (E.Banda && E.Banda->Tipo == Tipo) ImprimeBanda(*E.Banda);
    };
    Bandas(TTipoBanda::Titulo);
    const auto& Grupos = N.Grupos();
    std::vector<std::string> Chaves(Grupos.size());
    for (int I = 0; I < N.FQuantidade; ++I) {
      N.FRegistro = I;
      if (Principal && I == 0) EntraDados();
      size_t Quebra = Grupos.size();
      std::vector<std::string> Novas(Grupos.size());
      for (size_t G = 0; G < Grupos.size(); ++G) {
        Novas[G] = Grupos[G]->Chave ? Grupos[G]->Chave() : std::string();
        if ((I == 0 || Novas[G] != Chaves[G]) && Quebra == Grupos.size()) Quebra = G;
      }
      if (I > 0 && Quebra < Grupos.size()) {
        N.FRegistro = I - 1;
        ImprimeGrupos(N, Quebra, false);
        N.FRegistro = I;
      }
      Chaves = std::move(Novas);
      ImprimeGrupos(N, Quebra, true);
      for (const auto& E : N.Elementos()) {
        if (E.Banda && E.Banda->Tipo == TTipoBanda::Detalhe) ImprimeBanda(*E.Banda);
        if (E.SubDetalhe && E.SubDetalhe->Visivel) ImprimeNivel(*E.SubDetalhe, false);
      }
    }
    if (N.FQuantidade > 0) {
      N.FRegistro = N.FQuantidade - 1;
      ImprimeGrupos(N, 0, false);
    }
    if (Principal) {
      FechaLinhaColunas();
      FEmDados = false;
    }
    Bandas(TTipoBanda::Sumario);
  }
};

TRelatorio::TRelatorio(std::string Nome) : Nome(std::move(Nome)) {}
TRelatorio::~TRelatorio() = default;

TLateral& TRelatorio::AdicionaLateral(std::string Nome, TLado Lado, double Largura) {
  ++FVersaoLaterais;
  auto& L = *FLaterais.emplace_back(std::make_unique<TLateral>());
  L.Nome = std::move(Nome);
  L.Lado = Lado;
  L.Largura = Largura;
  return L;
}

TObjeto* TRelatorio::Procura(std::string_view Nome) const {
  if (Preparacoes == 0) return ProcuraEmOrdem(Nome);
  if (!FIndice || !FIndice->Vale()) FIndice = std::make_unique<TIndice>(*this);
  const auto It = FIndice->Nomes.find(Nome);
  if (It == FIndice->Nomes.end()) return nullptr;
  if (It->second->Nome == Nome) return It->second;
  FIndice.reset();  // renamed since
  return ProcuraEmOrdem(Nome);
}

TObjeto* TRelatorio::ProcuraEmOrdem(std::string_view Nome) const {
  if (TObjeto* O = TNivelDados::Procura(Nome)) return O;
  for (const auto& L : FLaterais) {
    if (L->Nome == Nome) return L.get();
    if (TObjeto* O = L->Procura(Nome)) return O;
  }
  return nullptr;
}

void Escala(const TRelatorio& Relatorio, double Fator) {
  Escala(static_cast<const TNivelDados&>(Relatorio), Fator);
  for (const auto& L : Relatorio.Laterais()) {
    L->Largura *= Fator;
    Escala(static_cast<const TContainer&>(*L), Fator);
  }
}

TDocumento TTrabalho::Prepara() {
  auto Dados = std::make_shared<TDadosDocumento>();
  std::vector<int> Numeros;
  std::vector<size_t> InicioSecoes;  // the first page of each numbering
  for (size_t I = 0; I < FRelatorios.size(); ++I) {
    TRelatorio& R = *FRelatorios[I];
    const bool NovaSecao = I == 0 || R.ReiniciaNumeracao;
    if (NovaSecao) InicioSecoes.push_back(Dados->Paginas.size());
    TPreparador(*Dados, R, NovaSecao ? 0 : Numeros.back(), Numeros).Executa();
  }
  if (!FRelatorios.empty()) Dados->Titulo = FRelatorios.front()->Titulo;
  InicioSecoes.push_back(Dados->Paginas.size());
  const TDateTime Momento = Now();
  for (size_t S = 0; S + 1 < InicioSecoes.size(); ++S)
    for (size_t P = InicioSecoes[S]; P < InicioSecoes[S + 1]; ++P)
      ResolveCampos(Dados->Paginas[P],
                    {Numeros[P], static_cast<int>(InicioSecoes[S + 1] - InicioSecoes[S]), Momento});
  return TDocumento(std::move(Dados));
}

TDocumento TRelatorio::Prepara() {
  TTrabalho Trabalho;
  Trabalho.Adiciona(*this);
  return Trabalho.Prepara();
}

}  // namespace Rel
