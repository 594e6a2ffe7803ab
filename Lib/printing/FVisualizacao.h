#pragma once
// The report-file viewer ("KovraReader"): the pages of a ".ndr" file with
// zoom, rulers, page moves and printing on a chosen printer. It is also a
// program of its own, started on the file named by its first argument.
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
  TPanel* PnReguaHorizontal;
  TPanel* PnReguaVertical;
  TPanel* PnPagina;
  TImage* ImPagina;
  TPanel* PnRodape;
  TLabel* LbContato;

  // Opened by AbreFVisualizacao on a file; else it looks at the command line.
  bool AbertoComArquivo = false;
  std::string Arquivo;
  // The program's first argument, when started on its own.
  std::string ArgumentoPrograma;

  // False, leaving the viewer empty, when the file cannot be read.
  bool MostraArquivo(const std::string& NomeArquivo);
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
  void DesenhaPagina();
  std::unique_ptr<Rel::TDocumento> FDocumento;
  int FPagina = 0;
};

void AbreFVisualizacao(TComponent* Dono, const std::string& Arquivo);

// Registers the ".ndr" file type for the program: a shared-mime-info type
// and a desktop entry in the user's data folder, each written when missing.
void RegistraExtensaoNdr(const std::string& Programa);
