/*
 * Lets the user pick a folder by typing it, double-clicking through a list or choosing a mount
 * point. The three ways meet in DefineDiretorio, which checks the folder and then brings the list,
 * the drive box and the edit into line with it. FDiretorio is the folder being shown, whereas
 * FEscolhido is the answer and is filled only by the select button. AbreDirectoryDialog runs the
 * whole exchange and returns that answer.
 */
#include "Lib/core/DirectoryDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "Lib/core/LibFuncoes.h"
#include "platform/interacao/LibMensagem.h"

namespace fs = std::filesystem;

KV_DEFINE_CLASSE(TDirectoryDialog, TForm, )

namespace {

constexpr int LarguraMinima = 390, AlturaMinima = 230;

// The mount points of the disks ("/" first), the drives of this system.
std::vector<std::string> Discos() {
  // "/" is put in first, so the list has an entry even if /proc/mounts cannot be read.
  std::vector<std::string> Lista{"/"};
  std::ifstream Montagens("/proc/mounts");
  std::string Linha;
  while (std::getline(Montagens, Linha)) {
    std::istringstream Campos(Linha);
    std::string Dispositivo, Ponto;
    Campos >> Dispositivo >> Ponto;
    // Keeps only mounts backed by a device file, which drops entries such as proc and tmpfs. A
    // line "/dev/sda1 /boot ext4" adds "/boot"; a mount point already listed is not repeated.
    if (Dispositivo.rfind("/dev/", 0) == 0 && std::find(Lista.begin(), Lista.end(), Ponto) == Lista.end())
      Lista.push_back(Ponto);
  }
  return Lista;
}

// The disk that holds the folder: the longest mount point in front of it.
std::string DiscoDa(const std::string& Pasta, const std::vector<std::string>& Lista) {
  std::string Melhor = "/";
  // The character after the prefix must be "/" or the end. With mounts "/" and "/mnt/data", the
  // folder "/mnt/data/x" belongs to "/mnt/data", but "/mnt/data2" belongs to "/".
  for (const std::string& Ponto : Lista)
    if (Ponto.size() > Melhor.size() && Pasta.rfind(Ponto, 0) == 0 &&
        (Pasta.size() == Ponto.size() || Pasta[Ponto.size()] == '/'))
      Melhor = Ponto;
  return Melhor;
}

}  // namespace

TDirectoryDialog::TDirectoryDialog(TComponent* AOwner) : TForm(AOwner) {
  SetName("DirectoryDialog");
  SetCaption("Seleção de Diretório");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, LarguraMinima + 10, AlturaMinima + 40);

  LbDrive = new TLabel(this);
  LbDrive->SetName("LbDrive");
  LbDrive->SetParent(this);
  LbDrive->SetCaption("Drive:");
  LbDrive->SetBounds(8, 8, 40, 13);
  DriveComboBox1 = new TComboBox(this);
  DriveComboBox1->SetName("DriveComboBox1");
  DriveComboBox1->SetParent(this);
  DriveComboBox1->SetBounds(8, 24, 374, 21);
  // Read once per dialog, and before any DefineDiretorio, which looks its disk up in these items.
  DriveComboBox1->Items() = Discos();
  DriveComboBox1->OnChange = [this](TComponent* Sender) { DriveComboBox1Change(Sender); };

  LbDiretorio = new TLabel(this);
  LbDiretorio->SetName("LbDiretorio");
  LbDiretorio->SetParent(this);
  LbDiretorio->SetCaption("Diretório:");
  LbDiretorio->SetBounds(8, 52, 60, 13);
  DirectoryListBox1 = new TListBox(this);
  DirectoryListBox1->SetName("DirectoryListBox1");
  DirectoryListBox1->SetParent(this);
  DirectoryListBox1->SetBounds(8, 68, 374, 100);
  DirectoryListBox1->OnDblClick = [this](TComponent* Sender) { DirectoryListBox1DblClick(Sender); };

  EDiretorio = new TEdit(this);
  EDiretorio->SetName("EDiretorio");
  EDiretorio->SetParent(this);
  EDiretorio->SetBounds(8, 174, 374, 21);

  BtnSelecionar = new TButton(this);
  BtnSelecionar->SetName("BtnSelecionar");
  BtnSelecionar->SetParent(this);
  BtnSelecionar->SetCaption("Seleciona");
  BtnSelecionar->SetBounds(216, 200, 80, 25);
  BtnSelecionar->SetDefault(true);
  BtnSelecionar->OnClick = [this](TComponent* Sender) { BtnSelecionarClick(Sender); };
  BtnCancelar = new TButton(this);
  BtnCancelar->SetName("BtnCancelar");
  BtnCancelar->SetParent(this);
  BtnCancelar->SetCaption("Cancela");
  BtnCancelar->SetBounds(302, 200, 80, 25);
  BtnCancelar->SetCancel(true);
  BtnCancelar->OnClick = [this](TComponent* Sender) { BtnCancelarClick(Sender); };
  SetActiveControl(EDiretorio);
}

// Checks and resolves the folder before touching any state, so a refused one leaves the dialog as
// it was. A relative path is taken from the working directory, and ".." and links are resolved, so
// FDiretorio is an absolute path.
bool TDirectoryDialog::DefineDiretorio(const std::string& Pasta) {
  std::error_code Erro;
  if (Pasta.empty() || !fs::is_directory(Pasta, Erro)) return false;
  const fs::path Caminho = fs::weakly_canonical(fs::absolute(Pasta, Erro), Erro);
  if (Erro) return false;
  FDiretorio = Caminho.string();
  std::vector<std::string> Pastas;
  // A folder that may not be read is still accepted; its list is simply empty.
  for (const auto& Entrada : fs::directory_iterator(Caminho, fs::directory_options::skip_permission_denied, Erro)) {
    const std::string Nome = Entrada.path().filename().string();
    // Names that start with a dot are left out of the list, but such a folder can still be typed.
    if (Nome.front() != '.' && Entrada.is_directory(Erro)) Pastas.push_back(Nome);
  }
  std::sort(Pastas.begin(), Pastas.end());
  // Inserted after the sort so that it stays on top; the root has no parent to offer.
  if (Caminho != Caminho.root_path()) Pastas.insert(Pastas.begin(), "..");
  DirectoryListBox1->Items() = Pastas;
  DirectoryListBox1->SetItemIndex(-1);
  const std::string Disco = DiscoDa(FDiretorio, DriveComboBox1->Items());
  // The search finds its entry because DiscoDa returns either a listed mount point or "/", which
  // Discos puts in the list.
  DriveComboBox1->SetItemIndex(static_cast<int>(
      std::find(DriveComboBox1->Items().begin(), DriveComboBox1->Items().end(), Disco) - DriveComboBox1->Items().begin()));
  EDiretorio->SetText(FDiretorio);
  return true;
}

bool TDirectoryDialog::ValidaDiretorio() {
  // A failed DefineDiretorio does not alter the edit, so the last good folder is put back over the
  // rejected text.
  const std::string Anterior = FDiretorio;
  if (DefineDiretorio(EDiretorio->Text())) return true;
  Mensagem("Diretório não existe.", 1);
  EDiretorio->SetText(Anterior);
  return false;
}

void TDirectoryDialog::BtnSelecionarClick(TComponent*) {
  // Taken before the validation, which rewrites the edit with the resolved path. The answer is
  // therefore the text as typed: "/tmp/../home" is returned in that form, not as "/home".
  const std::string Digitado = EDiretorio->Text();
  if (!ValidaDiretorio()) return;
  FEscolhido = Digitado;
  SetModalResult(mrOk);
}

void TDirectoryDialog::BtnCancelarClick(TComponent*) {
  // An empty choice is how AbreDirectoryDialog reports a cancel.
  FEscolhido.clear();
  SetModalResult(mrCancel);
}

void TDirectoryDialog::DirectoryListBox1DblClick(TComponent*) {
  const int Indice = DirectoryListBox1->ItemIndex();
  if (Indice < 0) return;
  // The entry is joined to the current folder and resolved there: ".." in "/a/b" becomes
  // "/a/b/..", which shows "/a".
  DefineDiretorio((fs::path(FDiretorio) / DirectoryListBox1->Items()[static_cast<size_t>(Indice)]).string());
}

void TDirectoryDialog::DriveComboBox1Change(TComponent*) {
  const int Indice = DriveComboBox1->ItemIndex();
  if (Indice >= 0) DefineDiretorio(DriveComboBox1->Items()[static_cast<size_t>(Indice)]);
}

void TDirectoryDialog::Resize() {
  TForm::Resize();
  // Enlarges only the side that is too small: 300 by 500 becomes 390 by 500. The test also ends
  // any repeated call caused by SetBounds, since the new size already satisfies it.
  if (Width() < LarguraMinima || Height() < AlturaMinima)
    SetBounds(Left(), Top(), std::max(Width(), LarguraMinima), std::max(Height(), AlturaMinima));
}

std::string AbreDirectoryDialog(const std::string& PastaInicial) {
  // Made without an owner, so the unique_ptr alone destroys the form. The answer is copied out
  // before that happens.
  std::unique_ptr<TDirectoryDialog> Form(new TDirectoryDialog(nullptr));
  // An empty or vanished starting folder opens the dialog at the root instead.
  if (!Form->DefineDiretorio(PastaInicial)) Form->DefineDiretorio("/");
  ExibeModal(*Form);
  return Form->Escolhido();
}
