#pragma once
// The print dispatcher: every printout of the client passes through the one
// TKvPrinter, which sends raw text with escape codes to a text printer,
// writes plain text files, renders text pages through the text host, and
// hands the fiscal printouts their output.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/print/Impressoras.h"

namespace Imp {
class TTrabalhoBruto;
}
class TKvSaidaFiscal;
class TField;

// Failures of printing, with the user's message.
struct EKvImpressao : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The escape codes of a text printer, by driver code (DefineTipoImpressora).
struct TCodigosEscape {
  std::string Reinicia;
  std::string LigaCompactado, DesligaCompactado;
  std::string LigaExpandido, DesligaExpandido;
  std::string LigaSublinhado, DesligaSublinhado;
  std::string LigaNegrito, DesligaNegrito;
  std::string LigaItalico, DesligaItalico;
  std::string LigaQualidadeCarta, DesligaQualidadeCarta;
  std::string SeisLinhas, OitoLinhas;
};

// Lines of a text page.
inline constexpr int LinhasPaginaRetrato = 64;
inline constexpr int LinhasPaginaPaisagem = 50;

class TKvPrinter {
public:
  TKvPrinter();
  ~TKvPrinter();
  TKvPrinter(const TKvPrinter&) = delete;
  TKvPrinter& operator=(const TKvPrinter&) = delete;

  bool Iniciado = false;
  bool PaginaPendente = false;
  std::uint8_t Modo = 0;  // 0 text page, 1 graphic form, 2-5, 7, 9 fiscal printouts, 8 label sheet
  bool Paisagem = false;
  bool Compactado = false, Expandido = false, Negrito = false;
  int LinhasPorPagina = LinhasPaginaRetrato;
  int PrimeiraPagina = 1, UltimaPagina = 9999;
  int Pagina = 0, Linha = 0, Coluna = 0;
  int CopiaAtual = 0, Copias = 0;
  bool Retrocedendo = false, SemQuebra = false;
  std::string ArquivoSaida;
  std::string NomeImpressora;  // empty: the default printer
  bool PerguntaArquivo = false;
  bool Exportacao = false;  // no attribute codes, no page ends, no reset
  bool ParaArquivo = false, Visualizar = false, ParaEmail = false;
  // No print queue: the pages go to the report viewer instead of a printer.
  bool Previa = false;
  std::string TituloDocumento;   // of the run's document (IniciaDocumento)
  bool SemRetornoCarro = false;  // the printer has no text driver
  int MargemEsquerda = 0;        // millimetres, text through the engine
  std::string ComandoCorte;      // a formula
  int DriverImpressora = 0;
  // The fiscal printouts, owned by their callers: Danfe modes 2 to 4, Gnre
  // 5, Boleto 7, Damdfe 9.
  TKvSaidaFiscal* Danfe = nullptr;
  TKvSaidaFiscal* Gnre = nullptr;
  TKvSaidaFiscal* Boleto = nullptr;
  TKvSaidaFiscal* Damdfe = nullptr;

  std::function<void(bool& Cancela)> OnAntesImprimir;
  std::function<void(bool& Imprimiu)> OnInicioPagina;
  std::function<void(bool& Para)> OnAvancaLinha;
  std::function<void()> OnNovaLinha;
  std::function<void(bool& Cancela)> OnAntesNovaPagina;
  std::function<void()> OnAposNovaPagina;
  std::function<bool()> OnPedeArquivo;

  void Limpa();
  // The installed printers, listed again after RecriaImpressoras.
  const std::vector<Imp::TImpressora>& Impressoras();
  bool SemImpressoras() { return Impressoras().empty(); }
  void RecriaImpressoras();
  bool UsaMotorRelatorio() const;
  // False outside the interval; past its last page also raises the
  // environment's print-cancel flag.
  bool PaginaNoIntervalo();

  bool IniciaDocumento(const std::string& Titulo);
  bool Envia(const std::string& Texto, bool Forcado);
  bool FechaSpooler();
  void EnviaComandoCorte();
  // Arquivos: the produced files, names joined by "@@@".
  void FinalizaDocumento(std::string& Arquivos);

  // The text page; lines and columns from 0.
  bool ImprimeNaPosicao(std::uint16_t ALinha, std::uint16_t AColuna, bool SemQuebraPagina, const std::string& Texto);
  bool Posiciona(std::uint16_t ALinha, std::uint16_t AColuna, bool SemQuebraPagina);
  int AvancaLinhas(int Quantidade, bool SemQuebraPagina);
  bool NovaLinha();
  bool NovaPagina();
  void AtribuiPosicao(std::uint16_t ALinha, std::uint16_t AColuna);
  int LinhaAtual() const { return Linha; }
  int ColunaAtual() const { return Coluna; }
  int PaginaAtual() const { return Pagina; }
  void IniciaImpressora();
  void LigaCompactado();
  void DesligaCompactado();
  void LigaExpandido();
  void DesligaExpandido();
  void LigaNegrito();
  void DesligaNegrito();
  void OitoLinhasPorPolegada();
  void SeisLinhasPorPolegada();
  void DefineTipoImpressora(int Driver);
  const TCodigosEscape& CodigosEscape() const { return FCodigos; }

  // Recorded graphic items of graphic forms, one fixed-width line each
  // (columns 1-10 page, 11-20 kind, 21-60 left, top, width and height in
  // millimetres with five decimals and "." as separator, 61-70 line width,
  // 71-90 colour, 91-110 border colour), with the picture of kind 1. Kinds:
  // 1 picture, 2 line, 3 horizontal line, 4 vertical line, 5 square, 6
  // rectangle, 7 circle, 8 ellipse.
  struct TObjetoGrafico {
    std::string Linha;
    std::string Imagem;  // the picture file's bytes
  };
  std::vector<TObjetoGrafico> ObjetosGraficos;
  void LimpaObjetosGraficos() { ObjetosGraficos.clear(); }
  // The picture is taken for kind 1 from a blob field.
  void AdicionaObjetoGrafico(int APagina, int Tipo, const TField* Campo, const std::string& Cor,
                             const std::string& CorBorda, int LarguraLinha, double Esquerda, double Topo,
                             double Largura, double Altura);
  // Places the items of that page on the graphic form (mode 1); in mode 0
  // only the pictures, on the text host's pages. With a key: the items
  // recorded with that key in the page column (a form layout's, placed on
  // every page of the layout).
  void AdicionaObjetosPagina(int APagina) { AdicionaObjetosPagina(APagina, APagina); }
  void AdicionaObjetosPagina(int APagina, int Chave);
  void NovaPaginaGrafica(int APagina, bool Retrato, double Esquerda, double Topo) {
    NovaPaginaGrafica(APagina, APagina, Retrato, Esquerda, Topo);
  }
  void NovaPaginaGrafica(int APagina, int Chave, bool Retrato, double Esquerda, double Topo);
  void ConfiguraPaisagemGrafica(double Esquerda, double Topo);
  // A .bmp, .jpg or .jpeg file that exists, on that page of the form.
  void AdicionaImagemArquivo(int APagina, const std::string& Arquivo, double Esquerda, double Topo, double Largura,
                             double Altura);

private:
  bool TemDestinoArquivo() const { return ParaArquivo || Visualizar || ParaEmail; }
  void IniciaSaida();
  void AbreSpooler(const std::string& Titulo, const std::string& Impressora);
  void EnviaCodigo(const std::string& Codigo);
  bool GravaBuffer(size_t Caracteres);
  TKvSaidaFiscal* SaidaFiscal() const;

  TCodigosEscape FCodigos;
  int FLinhasPorPolegada = 6;
  int FEstadoSpooler = 0;  // 0 closed, 1 printer open, 2 document started, 3 page started
  std::unique_ptr<Imp::TTrabalhoBruto> FSpooler;
  std::string FBuffer;
  std::unique_ptr<std::vector<Imp::TImpressora>> FImpressoras;
};

// The escape codes of a driver code: 1 (also 2), 3 (also 5), 4 or 6; any
// other code gives those of 1.
const TCodigosEscape& CodigosDoDriver(int Driver);

// The one dispatcher of the program, made on first use.
TKvPrinter& ObtemImpressora();

// The printer settings of the client's settings file: section
// "FilasImpressao", one queue a line as Nome=Caminho or Nome=Caminho|Driver;
// section "Impressoras", key "Padrao", the default printer.
Imp::TConfiguracao ConfiguracaoImpressao();
