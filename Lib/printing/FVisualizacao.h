#pragma once
// The report-file viewer ("KovraReader"): the pages of a ".ndr" file, or of
// a document a run sends to the preview, with zoom, rulers, page moves,
// printing on a chosen printer and saving as PDF. Without a print queue
// printing offers the PDF. It is also a program of its own, started on the
// file named by its first argument.
#include <memory>
#include <string>

#include "platform/report/Documento.h"
#include "platform/ui/Forms.h"

class TFVisualizacao : public TForm {
  KV_CLASSE
public:
  explicit TFVisualizacao(TComponent* AOwner);
  ~TFVisualizacao() override;

  TMainMenu* MenuPrincipal;
  TMenuItem* imArquivo;
  TMenuItem* imAbrir;
  TMenuItem* imFechar;
  TMenuItem* imImprimir;
  TMenuItem* imSalvarPdf;
  TMenuItem* imSair;
  TMenuItem* imPaginas;
  TMenuItem* imPrimeira;
  TMenuItem* imAnterior;
  TMenuItem* imProxima;
  TMenuItem* imUltima;
  TMenuItem* imIrPara;
  TMenuItem* imExibir;
  TMenuItem* imRegua;
  TMenuItem* imSobre;
  TPanel* PnBotoes;
  TButton* BtnPrimeira;
  TButton* BtnAnterior;
  TButton* BtnProxima;
  TButton* BtnUltima;
  TButton* BtnIrPara;
  TLabel* LbPagina;
  TEdit* EDPagina;
  TLabel* LbTotalPaginas;
  TLabel* LbZoom;
  TComboBox* CBZoom;
  TButton* BtnMenosZoom;
  TButton* BtnMaisZoom;
  TButton* BtnImprimir;
  TButton* BtnSalvarPdf;
  TPanel* PnReguaHorizontal;
  TPanel* PnReguaVertical;
  TPanel* PnPagina;
  TImage* ImPagina;
  TPanel* PnRodape;
  TLabel* LbContato;

  // Opened by AbreFVisualizacao on a file; else it looks at the command line.
  bool AbertoComArquivo = false;
  std::string Arquivo;
  bool AbertoComDocumento = false;
  // The program's first argument, when started on its own.
  std::string ArgumentoPrograma;

  // False, leaving the viewer empty, when the file cannot be read.
  bool MostraArquivo(const std::string& NomeArquivo);
  void MostraDocumento(const Rel::TDocumento& Documento, const std::string& Titulo);
  // The save dialog, then the PDF; false when cancelled.
  bool SalvaPdf();
  // On the chosen printer; without a print queue the PDF is offered.
  void Imprime();
  void FechaArquivo();
  int Paginas() const;
  int PaginaAtual() const { return FPagina; }
  // Clamped to 1 ... Paginas().
  void MostraPagina(int Pagina);
  // 70 to 156 per cent for the entries "1" to "6"; any other counts as 104.
  int FatorZoom() const;
  void MudaZoom(int Passo);
  void AlternaRegua();

protected:
  void DoShow() override;

private:
  void Habilita(bool Valor);
  // The pages of the new document from the first, under that name.
  void Exibe(const std::string& Nome);
  void DesenhaPagina();
  std::unique_ptr<Rel::TDocumento> FDocumento;
  std::string FTitulo;  // of the document; the PDF's suggested name
  int FPagina = 0;
};

void AbreFVisualizacao(TComponent* Dono, const std::string& Arquivo);
void AbreFVisualizacao(TComponent* Dono, const Rel::TDocumento& Documento, const std::string& Titulo);

// The preview of the report engine (Rel::Visualiza) shown in this viewer.
void InstalaVisualizacaoRelatorios();

// Registers the ".ndr" file type for the program: a shared-mime-info type
// and a desktop entry in the user's data folder, each written when missing.
void RegistraExtensaoNdr(const std::string& Programa);
