#include "Lib/core/LibSobre.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibEmail.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "Lib/core/LibFuncoesSistema.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/LibImagens.h"

namespace fs = std::filesystem;

KV_DEFINE_CLASSE(TLibSobre, TForm, )

namespace {

// The files the program relies on at run time: the database client, the
// font of the column-exact pages; each in the first folder that has it.
const struct {
  const char* Nome;
  std::vector<const char*> Pastas;
} OutrosArquivos[] = {
    {"libfbclient.so.2", {"/usr/lib/x86_64-linux-gnu/", "/usr/lib/", "/lib/x86_64-linux-gnu/", "/lib/"}},
    {"LiberationMono-Regular.ttf", {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/liberation/"}},
};

std::string DataHora(TDateTime Data, TDateTime Hora) {
  return FormatDateTime("dd/mm/yyyy", Data) + " - " + FormatDateTime("hh:nn", Hora);
}

std::string Gigas(uintmax_t Bytes) {
  return Utf8::Apara(StrPicture(16, 2, static_cast<long double>(Bytes) / (1024.0L * 1024.0L * 1024.0L)));
}

// Appends the title, bold and underlined, its lines, and an empty line.
void Secao(TRichEdit& Painel, const std::string& Titulo, const std::vector<std::string>& Linhas) {
  const auto Acrescenta = [&Painel](const std::string& Texto, int Estilo) {
    Painel.SetSelStart(static_cast<int>(Utf8::Tamanho(Painel.Text())));
    Painel.SetSelLength(0);
    Painel.SetSelStyle(Estilo);
    Painel.SetSelText(Texto);
  };
  Acrescenta(Titulo + "\n", fsBold | fsUnderline);
  std::string Texto;
  for (const std::string& Linha : Linhas) Texto += Linha + "\n";
  Acrescenta(Texto + "\n", 0);
}

}  // namespace

std::string TamanhoEmKb(int64_t Bytes) {
  return Utf8::Apara(StrPicture(16, 0, static_cast<long double>(Bytes) / 1024.0L));
}

TLibSobre::TLibSobre(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibSobre");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(480);
  SetClientHeight(420);

  Imagem = new TImage(this);
  Imagem->SetName("Imagem");
  Imagem->SetParent(this);
  Imagem->SetBounds(16, 16, 35, 35);
  if (const TBitmap* Figura = ImagemPadrao(IndiceImagemPadrao("INFORMATION")).Imagem) *Imagem->Picture() = *Figura;

  LblSistema = new TLabel(this);
  LblSistema->SetName("LblSistema");
  LblSistema->SetParent(this);
  LblSistema->SetBounds(64, 24, 400, 20);
  LblSistema->Font()->SetBold(true);

  REInformacoes = new TRichEdit(this);
  REInformacoes->SetName("REInformacoes");
  REInformacoes->SetParent(this);
  REInformacoes->SetBounds(16, 64, 448, 304);
  REInformacoes->SetReadOnly(true);

  BtnEditaIni = new TButton(this);
  BtnEditaIni->SetName("BtnEditaIni");
  BtnEditaIni->SetParent(this);
  BtnEditaIni->SetCaption("Edita .INI");
  BtnEditaIni->SetBounds(16, 380, 90, 25);
  BtnEditaIni->OnClick = [this](TComponent* Sender) { BtnEditaIniClick(Sender); };

  BtnEmail = new TButton(this);
  BtnEmail->SetName("BtnEmail");
  BtnEmail->SetParent(this);
  BtnEmail->SetCaption("Email");
  BtnEmail->SetBounds(116, 380, 90, 25);
  BtnEmail->SetEnabled(!LeIniCliente("eMail", "EmailSuporte").empty());
  BtnEmail->OnClick = [this](TComponent*) {
    ChamaEnviaEmail(LeIniCliente("eMail", "EmailSuporte"), "", "", "Dados Estação.", REInformacoes->Text(), "",
                    false);
  };

  BtnFechar = new TButton(this);
  BtnFechar->SetName("BtnFechar");
  BtnFechar->SetParent(this);
  BtnFechar->SetCaption("&Fechar");
  BtnFechar->SetBounds(374, 380, 90, 25);
  BtnFechar->SetDefault(true);
  BtnFechar->SetCancel(true);
  BtnFechar->SetModalResult(mrOk);
}

void TLibSobre::DoShow() {
  TForm::DoShow();
  MostraInformacoes();
}

void TLibSobre::MostraInformacoes() {
  auto Servidor = ConsultaTela("Sistema.VersaoBanco");
  Servidor->Abre();

  REInformacoes->SetText("");
  const fs::path Programa = fs::read_symlink("/proc/self/exe");
  int64_t Tamanho = 0;
  TDateTime Data = 0, Hora = 0;
  LeInfoArquivo(Programa.string(), Tamanho, Data, Hora);
  Secao(*REInformacoes, "Informações do Executável",
        {"Nome: " + Programa.filename().string(), "Versão: " + KvAmbiente().Versao,
         "Local: " + Programa.parent_path().string(), "Data: " + FormatDateTime("dd/mm/yyyy", Data),
         "Hora: " + FormatDateTime("hh:nn", Hora), "Tamanho: " + TamanhoEmKb(Tamanho) + " Kb",
         "Caminho Atualização: " + CaminhoAtualizacao()});

  Secao(*REInformacoes, "Informações do Servidor",
        {"IP: " + IpServidor(), "Nome: " + NomeServidor(), "Porta: " + std::to_string(PortaServidor()),
         "Data Atual: " + FormatDateTime("dd/mm/yyyy", Servidor->FieldByName("DataAtual").AsDateTime()),
         "Versão Banco: " + Servidor->FieldByName("VersaoScript").AsString(),
         "Atualizado Em: " + FormatDateTime("dd/mm/yyyy", Servidor->FieldByName("DataAtualizacao").AsDateTime())});

  uint64_t Memoria = 0, Livre = 0;
  MemoriaFisica(Memoria, Livre);
  std::error_code Erro;
  const fs::space_info Disco = fs::space(fs::current_path(Erro), Erro);
  const std::string NomeLocal = NomeDoHost("127.0.0.1");
  Secao(*REInformacoes, "Informações Locais",
        {"Sistema: " + VersaoWindows(),
         "Memória Total: " + std::to_string(Memoria / (1024 * 1024)) + " Mb - Livre: " +
             std::to_string(Livre / (1024 * 1024)) + " Mb",
         "Tamanho HD: " + Gigas(Erro ? 0 : Disco.capacity) + " Gb",
         "Espaço Livre: " + Gigas(Erro ? 0 : Disco.available) + " Gb",
         "Data Atual: " + FormatDateTime("dd/mm/yyyy - hh:nn", Now()), "IP: " + IpDoHost(NomeLocal),
         "Nome: " + NomeLocal});

  std::vector<std::string> Arquivos;
  for (const auto& A : OutrosArquivos) {
    std::string Caminho = A.Pastas.front() + std::string(A.Nome);
    for (const char* Pasta : A.Pastas)
      if (fs::exists(Pasta + std::string(A.Nome))) {
        Caminho = Pasta + std::string(A.Nome);
        break;
      }
    Arquivos.push_back(Caminho + ": " +
                       (LeInfoArquivo(Caminho, Tamanho, Data, Hora) ? DataHora(Data, Hora) : "Não localizado."));
  }
  Secao(*REInformacoes, "Outros Arquivos", Arquivos);
}

void TLibSobre::BtnEditaIniClick(TComponent*) {
  if (ConfiguraServidor(true)) MostraInformacoes();
}

void AbreLibSobre(TComponent* Dono) {
  std::unique_ptr<TLibSobre> Form(new TLibSobre(Dono));
  Form->SetCaption("Sobre o Sistema " + KvAmbiente().NomeSistema);
  Form->LblSistema->SetCaption(KvAmbiente().NomeSistema);
  ExibeModal(*Form);
}
