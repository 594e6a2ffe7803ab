/*
 * Builds the FGMaiss and Facundo variants of WebFisco: the same settings and message handling, but
 * a SOAP action base looked up at run time. The factory methods return the variant's own writer,
 * reader and web service, and the web service gets the looked-up base through its constructor.
 */
#include "nfse/providers/WebFisco/FGMaissFacundo.h"

namespace NFSe {

namespace {

constexpr const char* BaseAcao = "BaseAcao";

// WebFisco's settings, the action base read from the provider's section.
TPerfilProvedor MontaPerfil() {
  // This is a copy, so the changes below leave WebFisco's shared profile as it was.
  TPerfilProvedor P = PerfilWebFisco();
  P.Mensagens.BaseAcaoSoap.clear();
  // The name registered here must equal the one passed to Uri() when the web service is created,
  // hence the shared constant.
  P.Uris = {{BaseAcao, TFonteUri::fuSecao}};
  return P;
}

}  // namespace

const TPerfilProvedor& PerfilFGMaiss() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

const TPerfilProvedor& PerfilFacundo() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderFGMaiss::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_FGMaiss>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderFGMaiss::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_FGMaiss>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderFGMaiss::CriaServicoWebNaUrl(
    TOperacaoNFSe Servico, const std::string& URL) {
  return std::make_unique<TVEZuNFSeXWebserviceFGMaiss>(Componente(), URL, Servico, Uri(BaseAcao));
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderFacundo::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Facundo>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderFacundo::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Facundo>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderFacundo::CriaServicoWebNaUrl(
    TOperacaoNFSe Servico, const std::string& URL) {
  return std::make_unique<TVEZuNFSeXWebserviceFacundo>(Componente(), URL, Servico, Uri(BaseAcao));
}

}  // namespace NFSe
