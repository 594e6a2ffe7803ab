#include "tests/fiscal/mdfe/Manifestos.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/AssinaturaXml.h"
#include "platform/crypto/Certificado.h"
#include "platform/xml/EsquemaXml.h"
#include "tests/comum/CertificadosTeste.h"

using namespace MDFe;

FusoDosEstados::FusoDosEstados() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzPCN); }
FusoDosEstados::~FusoDosEstados() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzSistema); }

void PreencheBase(TMDFe& M, TModalTransporteMDFe Modal, TTipoEmitenteMDFe Emitente) {
  M.infMDFe.Versao = 3.00;
  TIde& Ide = M.ide;
  Ide.cUF = 35;
  Ide.tpAmb = taHomologacao;
  Ide.tpEmit = Emitente;
  Ide.mod = "58";
  Ide.serie = 1;
  Ide.nMDF = 1234;
  Ide.cMDF = 27182818;
  Ide.modal = Modal;
  Ide.dhEmi = EncodeDate(2024, 5, 31) + 0.5;
  Ide.tpEmis = teNormal;
  Ide.procEmi = pcAplicativoProprio;
  Ide.verProc = "Kovra 1.0";
  Ide.UFIni = "SP";
  Ide.UFFim = "PR";
  auto& Carrega = Ide.infMunCarrega.CriaItem();
  Carrega.cMunCarrega = 3550308;
  Carrega.xMunCarrega = "São Paulo";
  M.emit.CNPJCPF = CnpjEmitente;
  M.emit.IE = "111.222.333.444";
  M.emit.xNome = "Transportes Ação Ltda";
  TenderEmit& Ender = M.emit.enderEmit;
  Ender.xLgr = "Rua das Flores";
  Ender.nro = "100";
  Ender.xBairro = "Centro";
  Ender.cMun = 3550308;
  Ender.xMun = "São Paulo";
  Ender.CEP = 1001000;
  Ender.UF = "SP";
  Ender.fone = "(11) 3333-4444";
  auto& Descarga = M.infDoc.infMunDescarga.CriaItem();
  Descarga.cMunDescarga = 4106902;
  Descarga.xMunDescarga = "Curitiba";
  M.tot.vCarga = 15000.5;
  M.tot.cUnid = cu01;
  M.tot.qCarga = 1234.5678;
}

std::string ChaveValida(const std::string& Modelo, int Numero) {
  return MontaChaveAcesso(35, CnpjOutro, 1, EncodeDate(2024, 5, 2), Numero, 1, 12345678,
                          std::stoi(Modelo));
}

std::string AssinaManifesto(const std::string& Xml, const std::string& Id) {
  const TCertificado Certificado =
      TCertificado::DeArquivoPkcs12(CertificadosTeste().ClientePfx(), TCertificadosTeste::Senha);
  return AssinaXml(Xml, MontaElementoAssinatura(Id, true, "", dgstSHA1), "MDFe", "Id", Certificado);
}

std::string ValidaMDFe(const std::string& Xml, const std::string& Esquema) {
  std::string Erros;
  ValidaXmlPorEsquema(Xml, std::string(KV_ESQUEMAS_MDFE) + "/" + Esquema, Erros);
  return Erros;
}
