#include "Lib/core/KvMail.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/Processo.h"

namespace {

std::string Junta(const std::vector<std::string>& Linhas) {
  std::string Texto;
  for (const std::string& L : Linhas) Texto += (Texto.empty() ? "" : "\n") + L;
  return Texto;
}

std::vector<std::string> Separa(const std::string& Texto) {
  std::vector<std::string> Linhas;
  size_t Inicio = 0;
  while (Inicio <= Texto.size() && !Texto.empty()) {
    const size_t Fim = Texto.find('\n', Inicio);
    Linhas.push_back(Texto.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio));
    if (Fim == std::string::npos) break;
    Inicio = Fim + 1;
  }
  return Linhas;
}

template <class T>
TPropriedade Campo(const char* Nome, TTipoPropriedade Tipo, T TKvMail::*Membro) {
  TPropriedade P;
  P.Nome = Nome;
  P.Tipo = Tipo;
  P.Le = [Membro](TPersistent& O) { return Propriedades::ParaValor(static_cast<TKvMail&>(O).*Membro); };
  P.Grava = [Membro](TPersistent& O, const TValorPropriedade& V) {
    static_cast<TKvMail&>(O).*Membro = Propriedades::DeValor<T>(V);
  };
  return P;
}

// A list as a text of one entry per line.
TPropriedade Lista(const char* Nome, std::vector<std::string> TKvMail::*Membro) {
  TPropriedade P;
  P.Nome = Nome;
  P.Tipo = TTipoPropriedade::Texto;
  P.Le = [Membro](TPersistent& O) -> TValorPropriedade { return Junta(static_cast<TKvMail&>(O).*Membro); };
  P.Grava = [Membro](TPersistent& O, const TValorPropriedade& V) {
    static_cast<TKvMail&>(O).*Membro = Separa(Propriedades::DeValor<std::string>(V));
  };
  return P;
}

// xdg-email's statuses: 2 a file that does not exist, 3 no tool or mail
// program, 5 a file that cannot be read.
int CodigoDoStatus(int Status) {
  switch (Status) {
    case 2: return 11;
    case 3: return -1;
    case 5: return 12;
    default: return Status;
  }
}

}  // namespace

KV_DEFINE_CLASSE(TKvMail, TComponent, Campo("RemetenteNome", TTipoPropriedade::Texto, &TKvMail::RemetenteNome),
                 Campo("RemetenteEndereco", TTipoPropriedade::Texto, &TKvMail::RemetenteEndereco),
                 Lista("Para", &TKvMail::Para), Lista("CC", &TKvMail::CC), Lista("CCo", &TKvMail::CCo),
                 Lista("Corpo", &TKvMail::Corpo), Lista("Anexos", &TKvMail::Anexos),
                 Campo("Assunto", TTipoPropriedade::Texto, &TKvMail::Assunto),
                 Campo("MsgErro", TTipoPropriedade::Texto, &TKvMail::MsgErro),
                 Campo("EnvioSilencioso", TTipoPropriedade::Logico, &TKvMail::EnvioSilencioso))

TKvMail::TKvMail(TComponent* AOwner) : TComponent(AOwner) {}

int TKvMail::Executa() const {
  for (const std::string& A : Anexos) {
    std::error_code Erro;
    if (!std::filesystem::is_regular_file(A, Erro)) return 11;
    if (access(A.c_str(), R_OK) != 0) return 12;
  }
  std::vector<std::string> Argumentos{"xdg-email", "--utf8", "--subject", Assunto, "--body", Junta(Corpo)};
  for (const std::string& E : CC) Argumentos.insert(Argumentos.end(), {"--cc", E});
  for (const std::string& E : CCo) Argumentos.insert(Argumentos.end(), {"--bcc", E});
  for (const std::string& A : Anexos) Argumentos.insert(Argumentos.end(), {"--attach", A});
  Argumentos.insert(Argumentos.end(), Para.begin(), Para.end());
  return CodigoDoStatus(ExecutaEAguarda(Argumentos));
}

bool TKvMail::Envia() {
  FResultado = Executa();
  if (FResultado == 0) return true;
  InformaFalha();
  return false;
}

void TKvMail::InformaFalha() {
  const struct {
    int Codigo;
    const char* Texto;
    TNotifyEvent TKvMail::*Evento;
  } Conhecidos[] = {
      {1, "Envio de e-mail abortado pelo usuário", &TKvMail::OnAbortadoPeloUsuario},
      {9, "Muitos arquivos especificados", &TKvMail::OnMuitosArquivos},
      {10, "Muitos destinatários especificados", &TKvMail::OnMuitosDestinatarios},
      {11, "Anexo especificado não existe", &TKvMail::OnAnexoNaoEncontrado},
      {12, "Anexo especificado não pôde ser aberto", &TKvMail::OnFalhaDeAberturaDoAnexo},
      {18, "Texto muito longo", &TKvMail::OnTextoMuitoLongo},
  };
  for (const auto& C : Conhecidos) {
    if (C.Codigo != FResultado) continue;
    if (const TNotifyEvent& Evento = this->*C.Evento) return Evento(this);
    Mensagem(C.Texto, 1);
    return;
  }
  Mensagem(MsgErro + "(" + std::to_string(FResultado) + ").", 1);
}

TKvMail& ObtemMail() {
  static const std::unique_ptr<TKvMail> Mail = std::make_unique<TKvMail>(nullptr);
  return *Mail;
}
