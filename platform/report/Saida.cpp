/*
 * Turns a prepared document into PDF, PNG or JPEG bytes held in memory, then hands them to a
 * stream or a file. The public functions differ only in which builder and which writer they join.
 * The PDF is drawn by cairo and, when a password is given, passed through qpdf, which encrypts the
 * finished bytes. Because the output is complete before a writer runs, an exception while drawing
 * or encrypting leaves the destination untouched.
 */
#include "platform/report/Saida.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>

#include <cairo-pdf.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/base/Log.h"
#include "platform/report/DadosImagem.h"
#include "platform/report/Desenho.h"
#include "platform/report/Paginas.h"
#include "platform/report/Unidades.h"

namespace Rel {

namespace {

void ExigePaginas(const TDocumento& Documento) {
  if (Documento.QuantidadePaginas() == 0) throw ERelatorio("O documento não tem páginas.");
}

std::string Pdf(const TDocumento& Documento, const TOpcoesPdf& Opcoes) {
  // Checked first, since the surface below takes its initial size from page 0.
  ExigePaginas(Documento);
  // cairo measures PDF surfaces in points, so sizes and drawing are scaled by 0.75 point per
  // report unit: an A4 page of 794 units becomes 595.5 points wide.
  constexpr double Pontos = PontosDeUnidades(1);
  const auto& Paginas = Documento.Dados().Paginas;
  std::string Saida;
  cairo_surface_t* S = cairo_pdf_surface_create_for_stream(AcrescentaTexto, &Saida, Paginas[0].Largura * Pontos,
                                                           Paginas[0].Altura * Pontos);
  const std::string Titulo = Opcoes.Titulo.empty() ? Documento.Titulo() : Opcoes.Titulo;
  const std::pair<cairo_pdf_metadata_t, const std::string*> Metadados[] = {
      {CAIRO_PDF_METADATA_TITLE, &Titulo},
      {CAIRO_PDF_METADATA_AUTHOR, &Opcoes.Autor},
      {CAIRO_PDF_METADATA_SUBJECT, &Opcoes.Assunto},
      {CAIRO_PDF_METADATA_KEYWORDS, &Opcoes.PalavrasChave},
      {CAIRO_PDF_METADATA_CREATOR, &Opcoes.Criador},
  };
  for (const auto& [Campo, Valor] : Metadados)
    if (!Valor->empty()) cairo_pdf_surface_set_metadata(S, Campo, Valor->c_str());
  cairo_t* C = cairo_create(S);
  for (const TPagina& P : Paginas) {
    // Pages may differ in size; cairo accepts a new size only before anything is drawn on the
    // page.
    cairo_pdf_surface_set_size(S, P.Largura * Pontos, P.Altura * Pontos);
    // The matrix survives cairo_show_page: without the reset, the second page would be scaled by
    // 0.75 twice, to 0.5625.
    cairo_identity_matrix(C);
    cairo_scale(C, Pontos, Pontos);
    DesenhaPagina(C, P);
    cairo_show_page(C);
  }
  cairo_destroy(C);
  // Finishing writes the rest of the PDF through AcrescentaTexto, so Saida is complete only after
  // it. The status is read next, while the surface still exists.
  cairo_surface_finish(S);
  const cairo_status_t Situacao = cairo_surface_status(S);
  cairo_surface_destroy(S);
  if (Situacao != CAIRO_STATUS_SUCCESS) {
    RegistraLog(std::string("PDF: ") + cairo_status_to_string(Situacao));
    throw ERelatorio("Não foi possível gerar o PDF.");
  }
  return Saida;
}

// The same password opens the document and owns it.
std::string ProtegeComSenha(const std::string& Documento, const std::string& Senha) {
  try {
    QPDF Entrada;
    // qpdf reads from this buffer without copying it, so Documento must outlive Entrada. The name
    // only labels error messages.
    Entrada.processMemoryFile("documento.pdf", Documento.data(), Documento.size());
    QPDFWriter Escritor(Entrada);
    Escritor.setOutputMemory();
    // The permissions are all granted, with full-quality printing, and the metadata is encrypted
    // as well.
    Escritor.setR6EncryptionParameters(Senha.c_str(), Senha.c_str(), true, true, true, true, true, true,
                                       qpdf_r3p_full, true);
    Escritor.write();
    const auto Buffer = Escritor.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(Buffer->getBuffer()), Buffer->getSize());
  } catch (const std::exception& E) {
    RegistraLog(std::string("PDF com senha: ") + E.what());
    throw ERelatorio("Não foi possível proteger o PDF com senha.");
  }
}

void Escreve(std::ostream& Saida, const std::string& Dados) {
  Saida.write(Dados.data(), static_cast<std::streamsize>(Dados.size()));
  if (!Saida) throw ERelatorio("Não foi possível gravar o documento.");
}

void EscreveArquivo(const std::string& Arquivo, const std::string& Dados) {
  std::ofstream Saida(Arquivo, std::ios::binary | std::ios::trunc);
  if (Saida) Saida.write(Dados.data(), static_cast<std::streamsize>(Dados.size()));
  // Buffered bytes may fail to reach the disk only at the close, so the state is tested after it;
  // a failed open or write skips straight to the test.
  if (Saida) Saida.close();
  if (!Saida) throw ERelatorio("Não foi possível gravar o arquivo " + Arquivo + ".");
}

std::string Imagem(const TDocumento& Documento, int Pagina, const TOpcoesImagem& Opcoes) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> S(
      RenderizaPagina(Documento, Pagina, Opcoes.Dpi), cairo_surface_destroy);
  if (Opcoes.Formato == TFormatoImagem::Jpeg) return CodificaJpeg(S.get(), Opcoes.QualidadeJpeg);
  std::optional<std::string> Png = PngDaSuperficie(S.get());
  if (!Png) throw ERelatorio("Não foi possível gerar a imagem PNG.");
  return *Png;
}

std::string PdfDoDocumento(const TDocumento& Documento, const TOpcoesPdf& Opcoes) {
  std::string Dados = Pdf(Documento, Opcoes);
  return Opcoes.Senha.empty() ? Dados : ProtegeComSenha(Dados, Opcoes.Senha);
}

}  // namespace

void GravaPdf(const TDocumento& Documento, std::ostream& Saida, const TOpcoesPdf& Opcoes) {
  Escreve(Saida, PdfDoDocumento(Documento, Opcoes));
}

void GravaPdf(const TDocumento& Documento, const std::string& Arquivo, const TOpcoesPdf& Opcoes) {
  EscreveArquivo(Arquivo, PdfDoDocumento(Documento, Opcoes));
}

void GravaImagem(const TDocumento& Documento, int Pagina, std::ostream& Saida, const TOpcoesImagem& Opcoes) {
  Escreve(Saida, Imagem(Documento, Pagina, Opcoes));
}

void GravaImagem(const TDocumento& Documento, int Pagina, const std::string& Arquivo, const TOpcoesImagem& Opcoes) {
  EscreveArquivo(Arquivo, Imagem(Documento, Pagina, Opcoes));
}

}  // namespace Rel
