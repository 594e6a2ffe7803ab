#pragma once
// The graphic form host: documents laid out at run time as pages of the
// report "LibRptFormulario", objects placed in millimetres from the top-left
// corner of each page's band. Page n is "LibRptFormulario.Pagina" + n in
// three digits; page 1's band is "BandaAreaImpressao" in the region
// "RegiaoImpressao", page n's band "Banda" + n in the region "Regiao" + n.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/Objetos.h"

namespace Rel {
class TBanda;
class TDocumento;
class TRelatorio;
}  // namespace Rel

// A colour as the forms write it (a name such as "clRed", or a number,
// decimal or "$" and hexadecimal); empty or unreadable: black.
Rel::TCor CorDoTexto(const std::string& Texto);

// A page's region: where its band stands on the sheet (millimetres).
struct TRegiaoForm {
  std::string Nome;
  double Esquerda = 0, Topo = 0, Largura = 0, Altura = 0;
};

class TKvRaveForm {
public:
  // Frees the host there is and makes a new one with page 1. No output
  // file: printed on the printer (empty: the default one) with the copies
  // and the page interval.
  static void Inicia(const std::string& NomeImpressora, const std::string& ArquivoSaida, int Copias,
                     int PrimeiraPagina, int UltimaPagina);
  // Raises "KvRave não inicializado" without a host.
  static TKvRaveForm& Obtem();
  // Arquivos: the JPEG page files of a JPEG output of several pages, joined
  // by "@@@". Frees the host.
  static void Termina(std::string& Arquivos);
  ~TKvRaveForm();

  // Portrait pages stand 220 wide and 297 tall, landscape ones 297 by 220.
  void CriaPagina(int Pagina, bool Retrato, double Esquerda, double Topo);
  void PaisagemPrimeiraPagina(double Esquerda, double Topo);
  // Null when the page, its region or its band is missing.
  Rel::TRelatorio* Pagina(int N) const;
  TRegiaoForm* Regiao(int N) const;
  Rel::TBanda* Banda(int N) const;

  // Each answers the object, or null when the page has no band. Justification
  // "D" right, "C" centred, any other left. A text of width 0 takes the
  // width of its text.
  Rel::TRotulo* AdicionaTexto(int Pagina, const std::string& Nome, const Rel::TFonte& Fonte,
                              const std::string& Justificacao, double Rotacao, double Esquerda, double Topo,
                              double Largura, double Altura, const std::string& Texto);
  Rel::TMemo* AdicionaMemo(int Pagina, const std::string& Nome, const Rel::TFonte& Fonte,
                           const std::string& Justificacao, double Esquerda, double Topo, double Largura,
                           double Altura, const std::string& Texto);
  // Bars of LarguraBarra millimetres, no text; the justification tells
  // which side of the code Esquerda stands on; turned by Rotacao 90, 180 or
  // 270 degrees about its centre.
  Rel::TCodigoBarras* AdicionaCodigoBarras(int Pagina, int Rotacao, Rel::TTipoCodigoBarras Tipo, const std::string& Justificacao,
                                           const std::string& Nome, double Esquerda, double Topo, double Altura,
                                           double LarguraBarra, const std::string& Valor);
  Rel::TLinha* AdicionaLinha(int Pagina, const std::string& Nome, Rel::TCor Cor, double LarguraLinha,
                             double Esquerda, double Topo, double Largura, double Altura);
  Rel::TLinha* AdicionaLinhaHorizontal(int Pagina, const std::string& Nome, Rel::TCor Cor, double LarguraLinha,
                                       double Esquerda, double Topo, double Largura);
  Rel::TLinha* AdicionaLinhaVertical(int Pagina, const std::string& Nome, Rel::TCor Cor, double LarguraLinha,
                                     double Esquerda, double Topo, double Altura);
  Rel::TCaixa* AdicionaRetangulo(int Pagina, const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo,
                                 double LarguraLinha, double Esquerda, double Topo, double Largura, double Altura);
  Rel::TCaixa* AdicionaElipse(int Pagina, const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo,
                              double LarguraLinha, double Esquerda, double Topo, double Largura, double Altura);
  // The bytes of a PNG, JPEG or BMP picture, stretched over the box.
  Rel::TImagem* AdicionaImagem(int Pagina, std::string_view Imagem, double Esquerda, double Topo, double Largura,
                               double Altura);

  // The pages, page 1 first, each followed by the page created after it.
  Rel::TDocumento Prepara() const;
  void Executa();

private:
  struct TPaginaForm;
  TKvRaveForm();
  TPaginaForm* ProcuraPagina(int N) const;

  std::string FImpressora, FArquivoSaida, FArquivosJpeg;
  int FCopias = 1, FPrimeiraPagina = 0, FUltimaPagina = 0;
  std::vector<std::unique_ptr<TPaginaForm>> FPaginas;
};
