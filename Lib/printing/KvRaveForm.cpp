/*
 * Builds documents from pages that are each a separate report with one title band, on which texts,
 * bar codes, lines, shapes and pictures are placed. Inicia makes the single host together with
 * page 1, and CriaPagina appends further pages. The placing methods reach their band through the
 * page number and answer null when the chain of page, region and band is broken. Executa lets
 * Prepara fix paper, margins and band heights and join the pages into one document, then delivers
 * it.
 */
#include "Lib/printing/KvRaveForm.h"

#include <cstdio>

#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/ObjetosBanda.h"
#include "Lib/printing/SaidaDocumento.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Trabalho.h"
#include "platform/report/Unidades.h"

// One page with a report of its own, which lets portrait and landscape pages with different
// margins stand in the same document.
struct TKvRaveForm::TPaginaForm {
  std::string Nome;  // as found: "LibRptFormulario." + the page's name
  bool Retrato = true;
  // The caller can alter it through Regiao(N); Prepara reads its left and top only at the end, so
  // changes made up to then count.
  TRegiaoForm Regiao;
  std::unique_ptr<Rel::TRelatorio> Relatorio;
  // Belongs to Relatorio and is valid only as long as that report.
  Rel::TBanda* Banda = nullptr;
};

namespace {

// Owns the host with all its pages; what the lookups and placing methods answer ends with it.
std::unique_ptr<TKvRaveForm> HostForm;

// Pads but does not cut: 7 gives "007" and 1000 gives "1000".
std::string TresDigitos(int N) {
  char Texto[16];
  std::snprintf(Texto, sizeof Texto, "%03d", N);
  return Texto;
}

// Report units of a length in millimetres.
double Mm(double Milimetros) { return Rel::UnidadesDeMm(Milimetros); }

}  // namespace

// Constructor and destructor are defined here because destroying FPaginas needs the complete
// TPaginaForm, which the header only declares.
TKvRaveForm::TKvRaveForm() = default;
TKvRaveForm::~TKvRaveForm() = default;

void TKvRaveForm::Inicia(const std::string& NomeImpressora, const std::string& ArquivoSaida, int Copias,
                         int PrimeiraPagina, int UltimaPagina) {
  HostForm.reset();
  HostForm.reset(new TKvRaveForm);
  HostForm->FImpressora = NomeImpressora;
  HostForm->FArquivoSaida = ArquivoSaida;
  HostForm->FCopias = Copias;
  HostForm->FPrimeiraPagina = PrimeiraPagina;
  HostForm->FUltimaPagina = UltimaPagina;
  // Page 1 of the built-in design.
  auto Primeira = std::make_unique<TPaginaForm>();
  // Has to equal the name ProcuraPagina builds for number 1.
  Primeira->Nome = "LibRptFormulario.Pagina001";
  // Page 1 breaks the numbered pattern of the other regions; Regiao(1) compares with exactly this
  // name.
  Primeira->Regiao = {"RegiaoImpressao", 0, 0, 220, 297};
  Primeira->Relatorio = std::make_unique<Rel::TRelatorio>("LibRptFormulario");
  Primeira->Banda = &Primeira->Relatorio->AdicionaBanda(Rel::TTipoBanda::Titulo, "BandaAreaImpressao", Mm(297));
  HostForm->FPaginas.push_back(std::move(Primeira));
}

TKvRaveForm& TKvRaveForm::Obtem() {
  if (!HostForm) throw EKvImpressao("KvRave não inicializado");
  return *HostForm;
}

void TKvRaveForm::Termina(std::string& Arquivos) {
  Arquivos = HostForm ? HostForm->FArquivosJpeg : std::string();
  HostForm.reset();
}

// The number is not compared with the pages there are: used twice, it gives two pages that are
// both printed, while lookups by number reach the first. Pages are printed in order of creation,
// not of number.
void TKvRaveForm::CriaPagina(int Pagina, bool Retrato, double Esquerda, double Topo) {
  auto Nova = std::make_unique<TPaginaForm>();
  const std::string Numero = TresDigitos(Pagina);
  Nova->Nome = "LibRptFormulario.Pagina" + Numero;
  Nova->Retrato = Retrato;
  Nova->Regiao = {"Regiao" + Numero, Esquerda, Topo, Retrato ? 220.0 : 297.0, Retrato ? 297.0 : 220.0};
  Nova->Relatorio = std::make_unique<Rel::TRelatorio>("LibRptFormulario");
  Nova->Banda =
      &Nova->Relatorio->AdicionaBanda(Rel::TTipoBanda::Titulo, "Banda" + Numero, Mm(Retrato ? 297 : 220));
  FPaginas.push_back(std::move(Nova));
}

void TKvRaveForm::PaisagemPrimeiraPagina(double Esquerda, double Topo) {
  TPaginaForm& Primeira = *FPaginas.front();
  Primeira.Retrato = false;
  // The name is carried over, since Regiao(1) would otherwise no longer recognise the region.
  Primeira.Regiao = {Primeira.Regiao.Nome, Esquerda, Topo, 297, 220};
  if (Rel::TBanda* B = Primeira.Relatorio->ProcuraBanda("BandaImpressao")) B->Altura = Mm(220);
}

TKvRaveForm::TPaginaForm* TKvRaveForm::ProcuraPagina(int N) const {
  const std::string Nome = "LibRptFormulario.Pagina" + TresDigitos(N);
  for (const auto& P : FPaginas)
    if (P->Nome == Nome) return P.get();
  return nullptr;
}

Rel::TRelatorio* TKvRaveForm::Pagina(int N) const {
  TPaginaForm* P = ProcuraPagina(N);
  return P ? P->Relatorio.get() : nullptr;
}

TRegiaoForm* TKvRaveForm::Regiao(int N) const {
  TPaginaForm* P = ProcuraPagina(N);
  // The region's name is part of the test: page 2 must hold "Regiao002". A region renamed through
  // the returned pointer counts as missing, and its band with it.
  if (!P || P->Regiao.Nome != (N == 1 ? std::string("RegiaoImpressao") : "Regiao" + TresDigitos(N))) return nullptr;
  return &P->Regiao;
}

// Searches the report by name instead of using the stored pointer. Banda(3) needs
// "LibRptFormulario.Pagina003", "Regiao003" and "Banda003" all in place.
Rel::TBanda* TKvRaveForm::Banda(int N) const {
  TPaginaForm* P = ProcuraPagina(N);
  if (!P || !Regiao(N)) return nullptr;
  return P->Relatorio->ProcuraBanda(N == 1 ? "BandaAreaImpressao" : "Banda" + TresDigitos(N));
}

// As with the other placing methods, a missing page raises nothing: the object is simply not
// created, and null is the only sign of it.
Rel::TRotulo* TKvRaveForm::AdicionaTexto(int Pagina, const std::string& Nome, const Rel::TFonte& Fonte,
                                         const std::string& Justificacao, double Rotacao, double Esquerda,
                                         double Topo, double Largura, double Altura, const std::string& Texto) {
  Rel::TBanda* B = Banda(Pagina);
  return B ? &PoeTexto(*B, Nome, Fonte, Justificacao, Rotacao, Esquerda, Topo, Largura, Altura, Texto) : nullptr;
}

Rel::TMemo* TKvRaveForm::AdicionaMemo(int Pagina, const std::string& Nome, const Rel::TFonte& Fonte,
                                      const std::string& Justificacao, double Esquerda, double Topo,
                                      double Largura, double Altura, const std::string& Texto) {
  Rel::TBanda* B = Banda(Pagina);
  return B ? &PoeMemo(*B, Nome, Fonte, Justificacao, Esquerda, Topo, Largura, Altura, Texto) : nullptr;
}

Rel::TCodigoBarras* TKvRaveForm::AdicionaCodigoBarras(int Pagina, int Rotacao, Rel::TTipoCodigoBarras Tipo,
                                                      const std::string& Justificacao, const std::string& Nome,
                                                      double Esquerda, double Topo, double Altura,
                                                      double LarguraBarra, const std::string& Valor) {
  Rel::TBanda* B = Banda(Pagina);
  if (!B) return nullptr;
  // Regiao cannot be null here, because Banda answers a band only after finding the page's region.
  return &PoeCodigoBarras(*B, Regiao(Pagina)->Largura, Rotacao, Tipo, Justificacao, Nome, Esquerda, Topo, Altura,
                          LarguraBarra, Valor);
}

Rel::TLinha* TKvRaveForm::AdicionaLinha(int Pagina, const std::string& Nome, Rel::TCor Cor, double LarguraLinha,
                                        double Esquerda, double Topo, double Largura, double Altura) {
  Rel::TBanda* B = Banda(Pagina);
  return B ? &PoeLinha(*B, Nome, Cor, LarguraLinha, Esquerda, Topo, Largura, Altura) : nullptr;
}

Rel::TLinha* TKvRaveForm::AdicionaLinhaHorizontal(int Pagina, const std::string& Nome, Rel::TCor Cor,
                                                  double LarguraLinha, double Esquerda, double Topo, double Largura) {
  // A height of 0 keeps both ends on the same level; the vertical line does the same with a width
  // of 0.
  return AdicionaLinha(Pagina, Nome, Cor, LarguraLinha, Esquerda, Topo, Largura, 0);
}

Rel::TLinha* TKvRaveForm::AdicionaLinhaVertical(int Pagina, const std::string& Nome, Rel::TCor Cor,
                                                double LarguraLinha, double Esquerda, double Topo, double Altura) {
  return AdicionaLinha(Pagina, Nome, Cor, LarguraLinha, Esquerda, Topo, 0, Altura);
}

Rel::TCaixa* TKvRaveForm::AdicionaRetangulo(int Pagina, const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo,
                                            double LarguraLinha, double Esquerda, double Topo, double Largura,
                                            double Altura) {
  Rel::TBanda* B = Banda(Pagina);
  // The last argument chooses the shape: false for a rectangle, true for the ellipse below.
  return B ? &PoeCaixa(*B, Nome, Cor, CorFundo, LarguraLinha, Esquerda, Topo, Largura, Altura, false) : nullptr;
}

Rel::TCaixa* TKvRaveForm::AdicionaElipse(int Pagina, const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo,
                                         double LarguraLinha, double Esquerda, double Topo, double Largura,
                                         double Altura) {
  Rel::TBanda* B = Banda(Pagina);
  return B ? &PoeCaixa(*B, Nome, Cor, CorFundo, LarguraLinha, Esquerda, Topo, Largura, Altura, true) : nullptr;
}

Rel::TImagem* TKvRaveForm::AdicionaImagem(int Pagina, std::string_view Imagem, double Esquerda, double Topo,
                                          double Largura, double Altura) {
  Rel::TBanda* B = Banda(Pagina);
  return B ? &PoeImagem(*B, "", Imagem, Esquerda, Topo, Largura, Altura) : nullptr;
}

// Const covers the host's pointers, not the reports behind them, which are changed here. The
// settings are computed afresh on each call, so calling it again does not add them up.
Rel::TDocumento TKvRaveForm::Prepara() const {
  Rel::TTrabalho Trabalho;
  for (const auto& P : FPaginas) {
    Rel::TRelatorio& R = *P->Relatorio;
    // Set before the band height, which is taken from it: portrait A4 is 297 mm tall, so a region
    // top of 10 leaves a band of 287 mm, less one report unit.
    R.Papel = P->Retrato ? Rel::PapelA4 : Rel::Paisagem(Rel::PapelA4);
    // The region's corner becomes the page margin, so moving the region shifts the whole band and
    // the objects on it.
    R.Margens = {P->Regiao.Esquerda, P->Regiao.Topo, 0, 0};
    // The band fills what the sheet has below the region's top.
    if (P->Banda) P->Banda->Altura = Mm(R.Papel.Altura - P->Regiao.Topo) - 1;
    Trabalho.Adiciona(R);
  }
  return Trabalho.Prepara();
}

void TKvRaveForm::Executa() {
  // The answer waits in the host until Termina passes it on.
  FArquivosJpeg =
      EntregaDocumento(Prepara(), {FArquivoSaida, FImpressora, FCopias, FPrimeiraPagina, FUltimaPagina});
}
