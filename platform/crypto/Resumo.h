#pragma once
// Message digests of the signing settings.
#include <cstdint>
#include <string>
#include <string_view>

enum TSSLDgst : uint8_t {
  dgstMD2,
  dgstMD4,
  dgstMD5,
  dgstRMD160,
  dgstSHA,
  dgstSHA1,
  dgstSHA256,
  dgstSHA512
};

// The digest's raw bytes. Raises ECriptografia for a kind that this OpenSSL
// does not offer (SHA-0, and MD2 and MD4 without the legacy provider).
std::string CalculaResumo(std::string_view Dados, TSSLDgst Tipo);
// A digest fed in parts, as the data is made.
struct evp_md_ctx_st;
class TCalculoResumo {
public:
  // Raises ECriptografia as CalculaResumo does.
  explicit TCalculoResumo(TSSLDgst Tipo);
  ~TCalculoResumo();
  TCalculoResumo(const TCalculoResumo&) = delete;
  TCalculoResumo& operator=(const TCalculoResumo&) = delete;

  // Starts a new digest of the same kind.
  void Reinicia();
  void Acrescenta(std::string_view Dados);
  // The raw bytes of what was fed since the start.
  std::string Final();

private:
  TSSLDgst FTipo;
  evp_md_ctx_st* FContexto;
};

// The digest of Dados signed with the private key of the certificate (raw
// signature bytes). Raises ECriptografia when it cannot be signed.
class TCertificado;
std::string AssinaResumo(std::string_view Dados, TSSLDgst Tipo, const TCertificado& Certificado);
