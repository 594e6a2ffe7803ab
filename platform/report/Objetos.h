#pragma once
// The objects that bands and panels hold. Positions and sizes are in report
// units (Unidades.h), relative to the band or panel that holds the object.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/report/Erros.h"

namespace Rel {

using TCor = std::uint32_t;  // 0xRRGGBB
constexpr TCor Cor(int Vermelho, int Verde, int Azul) {
  return (TCor(Vermelho & 0xFF) << 16) | (TCor(Verde & 0xFF) << 8) | TCor(Azul & 0xFF);
}
inline constexpr TCor clPreto = 0x000000;
inline constexpr TCor clBranco = 0xFFFFFF;

// Arial, Times New Roman and Courier New are drawn with the Liberation
// families, which have their metrics.
struct TFonte {
  std::string Nome = "Arial";
  double Tamanho = 10;  // points
  bool Negrito = false;
  bool Italico = false;
  bool Sublinhado = false;
  TCor Cor = clPreto;
};

enum class TAlinhamento { Esquerda, Centro, Direita, Justificado };
// The part of the free width left before the text: 0, a half or all of it.
constexpr double FatorAlinhamento(TAlinhamento Alinhamento) {
  switch (Alinhamento) {
    case TAlinhamento::Centro: return 0.5;
    case TAlinhamento::Direita: return 1.0;
    default: return 0.0;
  }
}
enum class TAlinhamentoVertical { Topo, Centro, Base };
enum class TEstiloLinha { Continua, Tracejada, Pontilhada };

struct TBordas {
  bool Esquerda = false, Superior = false, Direita = false, Inferior = false;
  TCor Cor = clPreto;
  double Largura = 1;
  void Todas(bool Ligadas) { Esquerda = Superior = Direita = Inferior = Ligadas; }
};

class TContainer;

class TObjeto {
public:
  virtual ~TObjeto();
  // What the object holds (a panel's objects); null for the others.
  virtual const TContainer* Conteudo() const { return nullptr; }
  std::string Nome;
  double Esquerda = 0, Topo = 0, Largura = 0, Altura = 0;
  bool Visivel = true;
  int Tag = 0;
  // Keeps its distance to the bottom of its band when the band grows.
  bool AncoraBase = false;
  TBordas Bordas;

protected:
  TObjeto() = default;
  TObjeto(const TObjeto&) = default;
  TObjeto& operator=(const TObjeto&) = default;
};

// One line of text, or several when it wraps or holds line breaks (LF or
// CR LF). With AutoTamanho the width follows the text (held by the
// alignment); without QuebraLinha a text wider than its box is cut, and of a
// text taller than its box only the lines that start inside it show.
// Rotacao turns the text counter-clockwise, in degrees, about the centre of
// its box.
class TRotulo : public TObjeto {
public:
  std::string Texto;
  TFonte Fonte;
  TAlinhamento Alinhamento = TAlinhamento::Esquerda;
  TAlinhamentoVertical AlinhamentoVertical = TAlinhamentoVertical::Topo;
  bool QuebraLinha = false;
  bool AutoTamanho = false;
  double Rotacao = 0;
  std::optional<TCor> CorFundo;  // none: transparent
};

// Wrapped text; with AutoTamanho its height follows the text and its band
// grows with it.
class TMemo : public TRotulo {
public:
  TMemo() { QuebraLinha = true; }
};

// What a system field knows when the pages are numbered.
struct TInfoPagina {
  int Pagina = 0;        // from 1, counted per report or over the job
  int TotalPaginas = 0;  // of the same count
  TDateTime Momento = 0; // when the job was prepared
};

enum class TTipoInfo { NumeroPagina, TotalPaginas, PaginaDeTotal, Data, Hora, DataHora };

// Texto followed by the value of Info ("3", "7", "3/7", "dd/mm/yyyy",
// "hh:nn:ss"), or what Formata answers when it is set. Resolved once all
// pages are known, so the page count is the final one.
class TInfoSistema : public TRotulo {
public:
  TTipoInfo Info = TTipoInfo::NumeroPagina;
  std::function<std::string(const TInfoPagina&)> Formata;
};

// A rectangle, or with Elipse the ellipse it holds.
class TCaixa : public TObjeto {
public:
  bool Elipse = false;
  TCor CorBorda = clPreto;
  double LarguraBorda = 1;  // 0: no border
  std::optional<TCor> CorFundo;
  TEstiloLinha Estilo = TEstiloLinha::Continua;
};

// Horizontal: along the top of the box; Vertical: along its left side;
// Diagonal: from the top-left to the bottom-right corner.
enum class TOrientacaoLinha { Horizontal, Vertical, Diagonal };

class TLinha : public TObjeto {
public:
  TOrientacaoLinha Orientacao = TOrientacaoLinha::Horizontal;
  TCor Cor = clPreto;
  double LarguraLinha = 1;
  TEstiloLinha Estilo = TEstiloLinha::Continua;
};

struct TDadosImagem;

// A PNG, JPEG or BMP picture. Without Esticada or Escalonada it is drawn at one
// unit per pixel from the top-left corner (or centred) and cut to its box;
// Esticada fills the box; Escalonada fits it keeping its proportions.
class TImagem : public TObjeto {
public:
  bool Centralizada = false;
  bool Escalonada = false;
  bool Esticada = false;

  // False, leaving the picture empty, when the file is missing or is not a
  // picture of a known kind.
  bool CarregaArquivo(const std::string& Arquivo);
  bool CarregaDados(std::string_view Dados);
  void Limpa();
  bool Vazia() const { return !FDados; }

  const std::shared_ptr<const TDadosImagem>& Dados() const { return FDados; }

private:
  std::shared_ptr<const TDadosImagem> FDados;
};

enum class TTipoCodigoBarras { Code128, Interleaved2de5, Ean13, QRCode, Pdf417, UpcA, Code39, PostNet };

// Linear codes fill the height of the box and, with LarguraModulo 0, its
// width between the margins; with a module width they are placed by
// Alinhamento. QR and PDF417 are scaled into the box and centred, with
// ZonaSilenciosa modules of blank around them. The text is encoded as given
// (bytes, for QR and PDF417); digits-only text in Code128 uses subset C. PostNet's
// tall and short bars stand on the bottom of the box. Rotacao 90, 180 or
// 270 turns the bars so placed counter-clockwise about their centre; other
// values draw them unturned.
class TCodigoBarras : public TObjeto {
public:
  TTipoCodigoBarras Tipo = TTipoCodigoBarras::Code128;
  std::string Texto;
  TCor Cor = clPreto;
  double MargemEsquerda = 0, MargemDireita = 0;
  double LarguraModulo = 0;
  TAlinhamento Alinhamento = TAlinhamento::Esquerda;
  int ZonaSilenciosa = 0;
  int Rotacao = 0;
  // 0: the symbology's default (QR level M, PDF417 by the size of the data);
  // QR 1 (L) to 4 (H), PDF417 1 to 8.
  int NivelCorrecao = 0;
};

// Objects in design order; later objects are drawn over earlier ones.
class TContainer {
public:
  template <class T>
  T& Adiciona(std::string Nome, double Esquerda, double Topo, double Largura, double Altura) {
    auto Novo = std::make_unique<T>();
    T& Ref = *Novo;
    Ref.Nome = std::move(Nome);
    Ref.Esquerda = Esquerda;
    Ref.Topo = Topo;
    Ref.Largura = Largura;
    Ref.Altura = Altura;
    FObjetos.push_back(std::move(Novo));
    ++FVersao;
    return Ref;
  }

  // The first object of that name, also inside panels; null when none.
  TObjeto* Procura(std::string_view Nome) const;
  const std::vector<std::unique_ptr<TObjeto>>& Objetos() const { return FObjetos; }
  void TrazParaFrente(const TObjeto& Objeto);
  // Changes each time an object is added or moved.
  const std::uint64_t& Versao() const { return FVersao; }

private:
  std::vector<std::unique_ptr<TObjeto>> FObjetos;
  std::uint64_t FVersao = 0;
};

// A frame for a group of objects placed relative to it; grows with them.
class TPainel : public TObjeto, public TContainer {
public:
  std::optional<TCor> CorFundo;
  const TContainer* Conteudo() const override { return this; }
};

struct TTamanho {
  double Largura = 0, Altura = 0;
};

// The size of a text in report units, on one line per line break or wrapped
// at LarguraMaxima when that is above 0.
TTamanho MedeTexto(const TFonte& Fonte, std::string_view Texto, double LarguraMaxima = 0);

}  // namespace Rel
