#include "platform/net/ClienteHttp.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <thread>

#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"

namespace {

// What one transfer needs, copied so that a worker thread owns its own.
struct TAjustes {
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass, ArquivoCA;
  long TimeOut = 0;
  TVersaoTls VersaoMinimaTls = TVersaoTls::Tls12;
  std::optional<TCertificado> Certificado;
  std::vector<std::string>* Cookies = nullptr;  // kept between requests when given
  size_t TamanhoMaximoResposta = 0;
};

// The body received so far, refused past its limit.
struct TCorpoLimitado {
  std::string& Corpo;
  size_t Maximo;
  bool Excedeu = false;
  std::string Excesso;  // the refusal
};

// A failed transfer: libcurl's code and its description.
struct EFalhaTransferencia : EHttp {
  EFalhaTransferencia(int Codigo, const std::string& Texto) : EHttp(Texto), Codigo(Codigo) {}
  int Codigo;
};

void IniciaCurl() {
  static std::once_flag Iniciado;
  std::call_once(Iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t GuardaCorpo(char* Dados, size_t Tamanho, size_t Quantidade, void* Destino) {
  auto& D = *static_cast<TCorpoLimitado*>(Destino);
  const size_t Bytes = Tamanho * Quantidade;
  D.Excesso = AlemDoLimite(D.Corpo.size() + Bytes, D.Maximo, "Resposta do servidor");
  if (!D.Excesso.empty()) {
    D.Excedeu = true;
    return 0;  // ends the transfer
  }
  D.Corpo.append(Dados, Bytes);
  return Bytes;
}

size_t GuardaCabecalho(char* Dados, size_t Tamanho, size_t Quantidade, void* Destino) {
  std::string Linha(Dados, Tamanho * Quantidade);
  while (!Linha.empty() && (Linha.back() == '\n' || Linha.back() == '\r')) Linha.pop_back();
  if (!Linha.empty()) static_cast<std::vector<std::string>*>(Destino)->push_back(Linha);
  return Tamanho * Quantidade;
}

// The client certificate and key handed straight to the TLS context.
CURLcode UsaCertificado(CURL*, void* Contexto, void* Dados) {
  const auto* Certificado = static_cast<const TCertificado*>(Dados);
  auto* Ssl = static_cast<SSL_CTX*>(Contexto);
  if (SSL_CTX_use_certificate(Ssl, Certificado->Certificado()) != 1 ||
      SSL_CTX_use_PrivateKey(Ssl, Certificado->ChavePrivada()) != 1)
    return CURLE_SSL_CERTPROBLEM;
  return CURLE_OK;
}

int ConfereAbandono(void* Abandonar, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(Abandonar)->load() ? 1 : 0;
}

struct TLiberaCurl {
  void operator()(CURL* C) const { curl_easy_cleanup(C); }
};
struct TLiberaLista {
  void operator()(curl_slist* L) const { curl_slist_free_all(L); }
};

TRespostaHttp Transfere(const TAjustes& A, const TRequisicaoHttp& R,
                        const std::atomic<bool>* Abandonar) {
  IniciaCurl();
  const std::unique_ptr<CURL, TLiberaCurl> Curl(curl_easy_init());
  if (!Curl) throw EFalhaTransferencia(CURLE_FAILED_INIT, "Falha ao iniciar o cliente HTTP.");
  CURL* C = Curl.get();
  char Erro[CURL_ERROR_SIZE] = {};
  TRespostaHttp Resposta;
  std::unique_ptr<curl_slist, TLiberaLista> Lista;
  const auto Acrescenta = [&](const std::string& Linha) {
    curl_slist* Nova = curl_slist_append(Lista.get(), Linha.c_str());
    if (!Nova) throw std::bad_alloc();
    Lista.release();
    Lista.reset(Nova);
  };
  if (!R.MimeType.empty()) Acrescenta("Content-Type: " + R.MimeType);
  for (const std::string& Linha : R.Cabecalhos)
    // The client's own form of a header sent with an empty value.
    Acrescenta(Linha.ends_with(": ") && Linha.find(':') == Linha.size() - 2
                   ? Linha.substr(0, Linha.size() - 2) + ";"
                   : Linha);
  Acrescenta("Expect:");

  curl_easy_setopt(C, CURLOPT_ERRORBUFFER, Erro);
  curl_easy_setopt(C, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(C, CURLOPT_URL, R.Url.c_str());
  curl_easy_setopt(C, CURLOPT_PROTOCOLS_STR, "http,https");
  if (R.SegueRedirecionamentos) {
    curl_easy_setopt(C, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(C, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(C, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  }
  curl_easy_setopt(
      C, CURLOPT_SSLVERSION,
      A.VersaoMinimaTls == TVersaoTls::Tls13 ? CURL_SSLVERSION_TLSv1_3 : CURL_SSLVERSION_TLSv1_2);
  curl_easy_setopt(C, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(C, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!A.ArquivoCA.empty()) curl_easy_setopt(C, CURLOPT_CAINFO, A.ArquivoCA.c_str());
  if (A.Certificado) {
    curl_easy_setopt(C, CURLOPT_SSL_CTX_FUNCTION, UsaCertificado);
    curl_easy_setopt(C, CURLOPT_SSL_CTX_DATA, &*A.Certificado);
  }
  if (!A.ProxyHost.empty()) {
    const std::string Proxy = A.ProxyHost + (A.ProxyPort.empty() ? "" : ":" + A.ProxyPort);
    curl_easy_setopt(C, CURLOPT_PROXY, Proxy.c_str());
    if (!A.ProxyUser.empty()) {
      curl_easy_setopt(C, CURLOPT_PROXYUSERNAME, A.ProxyUser.c_str());
      curl_easy_setopt(C, CURLOPT_PROXYPASSWORD, A.ProxyPass.c_str());
    }
  }
  curl_easy_setopt(C, CURLOPT_TIMEOUT_MS, A.TimeOut);
  if (Abandonar) {
    curl_easy_setopt(C, CURLOPT_XFERINFOFUNCTION, ConfereAbandono);
    curl_easy_setopt(C, CURLOPT_XFERINFODATA, Abandonar);
    curl_easy_setopt(C, CURLOPT_NOPROGRESS, 0L);
  }
  if (!R.Corpo.empty()) {
    curl_easy_setopt(C, CURLOPT_POSTFIELDS, R.Corpo.data());
    curl_easy_setopt(C, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(R.Corpo.size()));
  }
  if (!R.Metodo.empty()) curl_easy_setopt(C, CURLOPT_CUSTOMREQUEST, R.Metodo.c_str());
  if (!R.Cookie.empty()) curl_easy_setopt(C, CURLOPT_COOKIE, R.Cookie.c_str());
  if (A.Cookies) {
    curl_easy_setopt(C, CURLOPT_COOKIEFILE, "");
    for (const std::string& Linha : *A.Cookies)
      curl_easy_setopt(C, CURLOPT_COOKIELIST, Linha.c_str());
  }
  curl_easy_setopt(C, CURLOPT_HTTPHEADER, Lista.get());
  curl_easy_setopt(C, CURLOPT_WRITEFUNCTION, GuardaCorpo);
  TCorpoLimitado Corpo{Resposta.Corpo, A.TamanhoMaximoResposta};
  curl_easy_setopt(C, CURLOPT_WRITEDATA, &Corpo);
  curl_easy_setopt(C, CURLOPT_HEADERFUNCTION, GuardaCabecalho);
  curl_easy_setopt(C, CURLOPT_HEADERDATA, &Resposta.Cabecalhos);

  const CURLcode Codigo = curl_easy_perform(C);
  if (Corpo.Excedeu)
    throw EFalhaTransferencia(Codigo, Corpo.Excesso);
  if (Codigo != CURLE_OK)
    throw EFalhaTransferencia(Codigo, *Erro ? std::string(Erro) : curl_easy_strerror(Codigo));
  long Status = 0;
  curl_easy_getinfo(C, CURLINFO_RESPONSE_CODE, &Status);
  if (A.Cookies) {
    curl_slist* Guardados = nullptr;
    curl_easy_getinfo(C, CURLINFO_COOKIELIST, &Guardados);
    const std::unique_ptr<curl_slist, TLiberaLista> Dono(Guardados);
    A.Cookies->clear();
    for (const curl_slist* L = Guardados; L; L = L->next) A.Cookies->emplace_back(L->data);
  }
  Resposta.Status = static_cast<int>(Status);
  return Resposta;
}

TRequisicaoHttp Mensagem(const std::string& Dados, const std::string& Url,
                         const std::string& SoapAction, const std::string& MimeType,
                         const std::string& Autorizacao) {
  TRequisicaoHttp R;
  R.Url = Url;
  R.Corpo = Dados;
  R.MimeType = MimeType.empty() ? "application/soap+xml; charset=utf-8" : MimeType;
  if (!SoapAction.empty()) {
    if (R.MimeType.find("soap+xml") != std::string::npos)
      R.MimeType += "; action=\"" + SoapAction + "\"";
    else
      R.Cabecalhos.push_back("SOAPAction: \"" + SoapAction + "\"");
  }
  if (!Autorizacao.empty()) R.Cabecalhos.push_back("Authorization: " + Autorizacao);
  return R;
}

std::string ErroDeEnvio(int Interno, int Http, const std::string& Url, const std::string& Motivo) {
  return "Erro Interno: " + std::to_string(Interno) + "\r\nErro HTTP: " + std::to_string(Http) +
         "\r\nURL: " + Url + (Motivo.empty() ? "" : "\r\n" + Motivo);
}

bool StatusAceito(int Status) { return Status >= 200 && Status <= 202; }

}  // namespace

void ExigeStatus200(const TRespostaHttp& Resposta, const std::string& Url) {
  if (Resposta.Status != 200)
    throw EHttp("Erro HTTP: " + std::to_string(Resposta.Status) + "\r\nURL: " + Url);
}

std::string TextoDaResposta(const TRespostaHttp& Resposta, const std::string& Bytes) {
  bool EhUtf8 = false;
  for (const std::string& Linha : Resposta.Cabecalhos) {
    const std::string Minuscula = Utf8::Minusculas(Linha);
    if (Minuscula.starts_with("content-type:")) EhUtf8 = Minuscula.find("utf-8") != std::string::npos;
  }
  return EhUtf8 ? Bytes : Windows1252ParaUtf8(Bytes);
}

std::string CodificaParteUrl(std::string_view Valor) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  // A segment of dots alone would be taken as "this" or "the parent" folder.
  if (Valor == "." || Valor == "..") return Valor == "." ? "%2E" : "%2E%2E";
  std::string R;
  for (const char C : Valor) {
    const auto B = static_cast<unsigned char>(C);
    if ((B >= 'A' && B <= 'Z') || (B >= 'a' && B <= 'z') || (B >= '0' && B <= '9') || B == '-' ||
        B == '.' || B == '_' || B == '~') {
      R += C;
    } else {
      R += '%';
      R += Hex[B >> 4];
      R += Hex[B & 0x0F];
    }
  }
  return R;
}

TRespostaHttp TClienteHttp::Executa(const TRequisicaoHttp& Requisicao) {
  const std::lock_guard Guarda(FTrava);
  FHttpResultCode = FInternalErrorCode = 0;
  const TAjustes Ajustes{ProxyHost, ProxyPort, ProxyUser,       ProxyPass,
                         ArquivoCA, TimeOut,   VersaoMinimaTls, CertificadoCliente,
                         GuardaCookies ? &FCookies : nullptr, TamanhoMaximoResposta};
  try {
    TRespostaHttp Resposta = Transfere(Ajustes, Requisicao, nullptr);
    FHttpResultCode = Resposta.Status;
    return Resposta;
  } catch (const EFalhaTransferencia& E) {
    FInternalErrorCode = E.Codigo;
    throw EHttp(E.what());
  }
}

std::string TClienteHttp::Envia(const std::string& Dados, const std::string& Url,
                                const std::string& SoapAction, const std::string& MimeType,
                                const std::string& Autorizacao, bool ConfereStatusHttp) {
  const TRequisicaoHttp Requisicao = Mensagem(Dados, Url, SoapAction, MimeType, Autorizacao);
  if (TimeOutPorThread) return EnviaNaThread(Requisicao, true);
  TRespostaHttp Resposta;
  try {
    Resposta = Executa(Requisicao);
  } catch (const EHttp& E) {
    throw EHttp(ErroDeEnvio(FInternalErrorCode, FHttpResultCode, Url, E.what()));
  }
  if (ConfereStatusHttp && !StatusAceito(Resposta.Status))
    throw EHttp(ErroDeEnvio(FInternalErrorCode, FHttpResultCode, Url, Resposta.Corpo));
  return Resposta.Corpo;
}

// The caller waits at most TimeOut for the worker, then tells it to give up
// and waits only for it to stop.
std::string TClienteHttp::EnviaNaThread(const TRequisicaoHttp& Requisicao, bool ConfereStatusHttp) {
  struct TEstado {
    std::mutex Trava;
    std::condition_variable Terminou;
    bool Fim = false;
    std::atomic<bool> Abandonar = false;
    TRespostaHttp Resposta;
    int Codigo = 0;
    std::string Erro;
  };
  const std::lock_guard Guarda(FTrava);
  FHttpResultCode = FInternalErrorCode = 0;
  TEstado Estado;
  const TAjustes Ajustes{ProxyHost, ProxyPort, ProxyUser,       ProxyPass,
                         ArquivoCA, 0,         VersaoMinimaTls, CertificadoCliente,
                         GuardaCookies ? &FCookies : nullptr, TamanhoMaximoResposta};
  std::thread Trabalho([&] {
    TRespostaHttp Resposta;
    int Codigo = 0;
    std::string Erro;
    try {
      Resposta = Transfere(Ajustes, Requisicao, &Estado.Abandonar);
      if (ConfereStatusHttp && !StatusAceito(Resposta.Status))
        Erro = ErroDeEnvio(0, Resposta.Status, Requisicao.Url, Resposta.Corpo);
    } catch (const EFalhaTransferencia& E) {
      Codigo = E.Codigo;
      Erro = E.what();
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    const std::lock_guard Fim(Estado.Trava);
    Estado.Resposta = std::move(Resposta);
    Estado.Codigo = Codigo;
    Estado.Erro = std::move(Erro);
    Estado.Fim = true;
    Estado.Terminou.notify_all();
  });
  {
    std::unique_lock Espera(Estado.Trava);
    const auto Prazo = std::chrono::milliseconds(TimeOut > 0 ? TimeOut : 0);
    if (TimeOut > 0 && !Estado.Terminou.wait_for(Espera, Prazo, [&] { return Estado.Fim; }))
      Estado.Abandonar = true;
  }
  Trabalho.join();
  const bool Abandonado = Estado.Abandonar;
  FHttpResultCode = Estado.Resposta.Status;
  FInternalErrorCode = Estado.Codigo;
  if (Abandonado || (Estado.Erro.empty() && Estado.Resposta.Corpo.empty()))
    throw EHttp("Timeout - Não foi possível obter a resposta do servidor");
  if (!Estado.Erro.empty()) throw EHttp("Erro na thread de envio: " + Estado.Erro);
  return Estado.Resposta.Corpo;
}
