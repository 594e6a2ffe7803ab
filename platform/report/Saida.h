#pragma once
// Writing prepared pages: PDF (text stays text), HTML, PNG and JPEG page images,
// and printing through CUPS.
#include <iosfwd>
#include <string>

#include "platform/report/Documento.h"

namespace Rel {

struct TOpcoesPdf {
  std::string Titulo;  // empty: the document's title
  std::string Autor;
  std::string Assunto;
  std::string PalavrasChave;
  std::string Criador;
  std::string Senha;  // not empty: the PDF opens only with it (AES-256)
};

void GravaPdf(const TDocumento& Documento, std::ostream& Saida, const TOpcoesPdf& Opcoes = {});
void GravaPdf(const TDocumento& Documento, const std::string& Arquivo, const TOpcoesPdf& Opcoes = {});

// One HTML file: texts escaped, pictures embedded, no script.
void GravaHtml(const TDocumento& Documento, std::ostream& Saida);
void GravaHtml(const TDocumento& Documento, const std::string& Arquivo);

enum class TFormatoImagem { Png, Jpeg };

struct TOpcoesImagem {
  TFormatoImagem Formato = TFormatoImagem::Png;
  double Dpi = 96;
  int QualidadeJpeg = 90;  // 1 to 100
};

// One page (from 0) as a picture on white.
void GravaImagem(const TDocumento& Documento, int Pagina, std::ostream& Saida, const TOpcoesImagem& Opcoes = {});
void GravaImagem(const TDocumento& Documento, int Pagina, const std::string& Arquivo,
                 const TOpcoesImagem& Opcoes = {});

struct TOpcoesImpressao {
  std::string Impressora;   // empty: the default printer
  int Copias = 1;           // 0: as the printer is set
  std::string TituloTrabalho;  // empty: the document's title
  int PrimeiraPagina = 0;      // from 1; 0: from the first page
  int UltimaPagina = 0;        // 0: to the last page
};

// Hands the document as PDF to the CUPS queue.
void Imprime(const TDocumento& Documento, const TOpcoesImpressao& Opcoes = {});

}  // namespace Rel
