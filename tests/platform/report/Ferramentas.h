#pragma once
// What the report tests read their output with: poppler's and zbar's tools,
// started with an argument vector, and the page pixels.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/report/Documento.h"
#include "platform/report/Unidades.h"
#include "platform/report/Visualizacao.h"

// How far a position read from a page may be from the one laid out, in millimetres.
inline constexpr double Tolerancia = 1.0;
inline double Mm(double Unidades) { return Rel::MmDeUnidades(Unidades); }  // report units

// Runs a program found on PATH; answers its exit code and, when asked, what
// it wrote to standard output.
int Executa(const std::vector<std::string>& Argumentos, std::string* Saida = nullptr);

class TPastaTemporaria {
public:
  TPastaTemporaria();
  ~TPastaTemporaria();
  std::string operator/(const std::string& Nome) const { return (FCaminho / Nome).string(); }

private:
  std::filesystem::path FCaminho;
};

// A word of a PDF as pdftotext places it, in millimetres from the top-left
// corner of its page (from 1).
struct TPalavra {
  int Pagina;
  std::string Texto;
  double X0, Y0, X1, Y1;
};

std::vector<TPalavra> Palavras(const std::string& ArquivoPdf);
// The words of the document, written to a PDF in Pasta.
std::vector<TPalavra> Palavras(const Rel::TDocumento& Documento, const TPastaTemporaria& Pasta);
// The first word with that text from the given one on; fails the test when none.
const TPalavra& Procura(const std::vector<TPalavra>& Palavras, const std::string& Texto, size_t Desde = 0);
// All words of a page, in reading order, joined by blanks.
std::string TextoDaPagina(const std::vector<TPalavra>& Palavras, int Pagina);

// pdfinfo's fields ("Pages", "Title", "Page size"...); empty when it fails.
std::map<std::string, std::string> InfoPdf(const std::string& ArquivoPdf, const std::string& Senha = {});

// The codes zbarimg reads on a page rendered at 300 dpi, as "TYPE:data".
std::vector<std::string> LeCodigos(const std::string& ArquivoPdf, int Pagina = 1);
// The same for a strip of the page's width, from Topo millimetres down
// Altura millimetres, rendered at 200 dpi.
std::vector<std::string> LeCodigosDaFaixa(const std::string& ArquivoPdf, int Pagina, double Topo, double Altura);

// The colour (0xRRGGBB) of a page image made at Dpi, at a point in millimetres.
std::uint32_t CorEm(const Rel::TImagemPagina& Imagem, double Dpi, double XMm, double YMm);
