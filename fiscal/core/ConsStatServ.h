#pragma once
// The service status request "consStatServ" and its answer "retConsStatServ",
// shared by the document kinds: the kind gives the namespace attribute and a
// suffix of the root names ("MDFe" for the MDF-e, empty for the NF-e).
#include <cstdint>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"

class TConsStatServ {
public:
  TConsStatServ(std::string Versao, std::string AtributoNamespace, std::string SufixoRaiz,
                bool GravaCUF);

  TGerador Gerador;
  TdfTipoAmbiente tpAmb = taProducao;
  int32_t cUF = 0;
  std::string versao;

  // True when the writer recorded no alert.
  bool GeraXml();

private:
  std::string FAtributoNamespace;
  std::string FSufixoRaiz;
  bool FGravaCUF;
};

class TRetConsStatServ {
public:
  explicit TRetConsStatServ(std::string SufixoRaiz) : FSufixoRaiz(std::move(SufixoRaiz)) {}

  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  TDateTime dhRecbto = 0;
  int32_t cStat = 0;
  TLeitor Leitor;  // holds the answer
  std::string xMotivo;
  int32_t cUF = 0;
  std::string verAplic;
  int32_t tMed = 0;
  TDateTime dhRetorno = 0;
  std::string xObs;

  // False, without raising, when the root is missing or a value does not read.
  bool LeXml();

private:
  std::string FSufixoRaiz;
};
