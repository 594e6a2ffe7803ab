#pragma once
// The page store: what preparation leaves and the outputs draw. Positions in
// report units from the top-left corner of the page (while a band is laid
// out, from the top-left corner of the band).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/report/Objetos.h"

namespace Rel {

struct TRetangulo {
  double X = 0, Y = 0, L = 0, A = 0;
  double Direita() const { return X + L; }
  double Base() const { return Y + A; }
};

struct TFormatoInfo {
  std::string Texto;
  TTipoInfo Info;
  std::function<std::string(const TInfoPagina&)> Formata;
  bool AutoTamanho;
};

class TLayoutTexto;

struct TItemTexto {
  TRetangulo Caixa;
  std::string Texto;
  TFonte Fonte;
  TAlinhamento Alinhamento = TAlinhamento::Esquerda;
  TAlinhamentoVertical AlinhamentoVertical = TAlinhamentoVertical::Topo;
  bool QuebraLinha = false;
  double Rotacao = 0;
  // Lines drawn: a text cut between pages keeps its lines on each side.
  size_t PrimeiraLinha = 0;
  size_t FimLinhas = static_cast<size_t>(-1);
  // A system field, written when the pages are numbered.
  std::shared_ptr<const TFormatoInfo> Campo;
  // The text as measured when laid out, kept for drawing it: made with the
  // item's font, text and alignment and, when it wraps, its width (a text
  // that is not turned).
  std::shared_ptr<const TLayoutTexto> Layout;
};

struct TItemCaixa {
  TRetangulo Caixa;
  std::optional<TCor> Fundo;
  TCor Borda = clPreto;
  double LarguraBorda = 0;
  TEstiloLinha Estilo = TEstiloLinha::Continua;
  bool Elipse = false;
};

struct TItemLinha {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TCor Cor = clPreto;
  double Largura = 1;
  TEstiloLinha Estilo = TEstiloLinha::Continua;
};

struct TItemImagem {
  TRetangulo Destino;  // where the whole picture goes
  TRetangulo Recorte;  // what of it shows
  std::shared_ptr<const TDadosImagem> Imagem;
};

struct TItemBarras {
  std::vector<TRetangulo> Barras;
  TCor Cor = clPreto;
};

using TItem = std::variant<TItemTexto, TItemCaixa, TItemLinha, TItemImagem, TItemBarras>;

void Desloca(TItem& Item, double Dx, double Dy);

struct TPagina {
  double Largura = 0, Altura = 0;  // report units
  std::vector<TItem> Itens;
};

struct TDadosDocumento {
  std::string Titulo;
  std::vector<TPagina> Paginas;
};

}  // namespace Rel
