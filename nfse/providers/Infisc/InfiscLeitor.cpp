#include <exception>
#include <string>
#include <variant>

#include "fiscal/core/Auxiliar.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/providers/Infisc/Infisc.h"
#include "nfse/tables/InteiroEstrito.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

std::string Texto(TElementoXml Pai, const char* Nome) { return TextoDoFilho(Pai, Nome); }

double Decimal(TElementoXml Pai, const char* Nome) { return DecimalDoFilho(Pai, Nome); }

// 0 for a text that is not a whole number.
int32_t Inteiro(const std::string& Texto) {
  return static_cast<int32_t>(TentaLeInteiroEstrito(Texto).value_or(0));
}

// A "yyyy-mm-dd" date; 0 when empty or unreadable.
TDateTime Data(TElementoXml Pai, const char* Nome) {
  const std::string Conteudo = Texto(Pai, Nome);
  if (Conteudo.empty()) return 0;
  try {
    return std::get<TDataHoraCampoXml>(LeConteudoTipado(Nome, Conteudo, tcxData)).Valor;
  } catch (const std::exception&) {
    return 0;
  }
}

// The number of up to two characters of Texto from Inicio; 0 when not a number.
int Parte(const std::string& Texto, size_t Inicio) {
  return Inicio < Texto.size() ? Inteiro(Texto.substr(Inicio, 2)) : 0;
}

}  // namespace

bool TNFSeR_Infisc::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  TElementoXml Nota = Raiz.FilhoLocal("NFS-e");
  if (Nota) {
    if (const TElementoXml Inf = Nota.FilhoLocal("infNFSe")) Nota = Inf;
  } else {
    Nota = Raiz.FilhoLocal("infNFSe");
  }
  if (!Nota) return true;
  tpXML = TTipoXmlNFSe::txmlNFSe;
  LeId(Nota.FilhoLocal("Id"));
  TElementoXml Emitente = Nota.FilhoLocal("emit");
  LeEmitente(Emitente ? Emitente : Nota.FilhoLocal("prest"));
  LeTomador(Nota.FilhoLocal("TomS"));
  LeObra(Nota.FilhoLocal("dadosDaObra"));
  LeItens(Nota);
  LeTotal(Nota.FilhoLocal("total"));
  LeDespesas(Nota);
  LeTransportadora(Nota.FilhoLocal("transportadora"));
  LeParcelas(Nota.FilhoLocal("faturas"));
  LeObservacoes(Nota);
  if (NFSe.Link.empty()) MontaLinkNFSe();
  return true;
}

void TNFSeR_Infisc::LeId(TElementoXml No) {
  if (!No) return;
  NFSe.cNFSe = Inteiro(Texto(No, "cNFS-e"));
  NFSe.CodigoVerificacao = std::to_string(NFSe.cNFSe);
  NFSe.InfID.ID = SomenteDigitos(NFSe.CodigoVerificacao);
  bool Ok = false;
  NFSe.NaturezaOperacao = ConverteCodigoParaNaturezaOperacao(Ok, Texto(No, "natOp"));
  NFSe.SeriePrestacao = Texto(No, "serie");
  NFSe.Numero = Texto(No, "nNFS-e");
  NFSe.Competencia = Data(No, "dEmi");
  NFSe.refNF = Texto(No, "refNF");
  const std::string Hora = Texto(No, "hEmi");
  NFSe.DataEmissao = NFSe.Competencia + EncodeTime(Parte(Hora, 0) % 24, Parte(Hora, 3) % 60, 0, 0);
  NFSe.Servico.CodigoMunicipio = Texto(No, "cMunFG");
  NFSe.ModeloNFSe = Texto(No, "mod");
  NFSe.SituacaoNfse =
      Texto(No, "cancelada") == "S" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  NFSe.MotivoCancelamento = Texto(No, "motCanc");
  NFSe.Producao = Texto(No, "ambienteEmi") == "1" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  NFSe.EmpreitadaGlobal = Texto(No, "empreitadaGlobal") == "1" ? TEmpreitadaGlobal::EgConstrucaoCivil
                                                                : TEmpreitadaGlobal::EgOutros;
}

void TNFSeR_Infisc::LeEmitente(TElementoXml No) {
  using R = TnfseRegimeEspecialTributacao;
  if (!No) return;
  TDadosPrestador& P = NFSe.Prestador;
  P.RazaoSocial = Texto(No, "xNome");
  P.NomeFantasia = Texto(No, "xFant");
  P.IdentificacaoPrestador.CpfCnpj = Texto(No, "CNPJ");
  P.IdentificacaoPrestador.InscricaoMunicipal = Texto(No, "IM");
  P.IdentificacaoPrestador.InscricaoEstadual = Texto(No, "IE");
  LeEndereco(No.FilhoLocal("end"), P.Endereco, P.Contato);
  const std::string Regime = Texto(No, "regimeTrib");
  const int Codigo = static_cast<int>(TentaLeInteiroEstrito(Regime).value_or(1));
  NFSe.RegimeEspecialTributacao = Codigo == 1   ? R::retSimplesNacional
                                  : Codigo == 2 ? R::retMicroempresarioEmpresaPP
                                                : R::retLucroReal;
  P.Contato.Telefone = Texto(No, "fone");
  P.Contato.Email = Texto(No, "xEmail");
  P.Contato.xSite = Texto(No, "xSite");
}

void TNFSeR_Infisc::LeEndereco(TElementoXml No, TEndereco& E, TContato& Contato) {
  if (!No) return;
  E.Endereco = Texto(No, "xLgr");
  E.Numero = Texto(No, "nro");
  E.Complemento = Texto(No, "xCpl");
  E.Bairro = Texto(No, "xBairro");
  E.CodigoMunicipio = Texto(No, "cMun");
  E.xMunicipio = Texto(No, "xMun");
  E.UF = Texto(No, "UF");
  E.CEP = Texto(No, "CEP");
  if (E.xMunicipio.empty()) {
    std::string Uf, Nome;
    LeUFNomeMunicipio(Inteiro(E.CodigoMunicipio), Uf, Nome);
    E.xMunicipio = Nome;
    if (E.UF.empty()) E.UF = Uf;
  }
  E.CodigoPais = Inteiro(Texto(No, "cPais"));
  E.xPais = Texto(No, "xPais");
  Contato.Telefone = Texto(No, "fone");
  Contato.Email = Texto(No, "xEmail");
}

void TNFSeR_Infisc::LeTomador(TElementoXml No) {
  if (!No) return;
  TDadosTomador& T = NFSe.Tomador;
  T.RazaoSocial = Texto(No, "xNome");
  T.IdentificacaoTomador.CpfCnpj = LeCnpjCpf(No);
  T.IdentificacaoTomador.InscricaoMunicipal = Texto(No, "IM");
  T.IdentificacaoTomador.InscricaoEstadual = Texto(No, "IE");
  LeEndereco(No.FilhoLocal("ender"), T.Endereco, T.Contato);
  T.Contato.Telefone = Texto(No, "fone");
  T.Contato.Email = Texto(No, "xEmail");
}

void TNFSeR_Infisc::LeObra(TElementoXml No) {
  if (!No) return;
  TDadosConstrucaoCivil& O = NFSe.ConstrucaoCivil;
  TEndereco& E = O.Endereco;
  E.Endereco = Texto(No, "xLogObra");
  E.Complemento = Texto(No, "xComplObra");
  E.Numero = Texto(No, "vNumeroObra");
  E.Bairro = Texto(No, "xBairroObra");
  E.CEP = Texto(No, "xCepObra");
  E.CodigoMunicipio = Texto(No, "cCidadeObra");
  E.xMunicipio = Texto(No, "xCidadeObra");
  E.UF = Texto(No, "xUfObra");
  E.CodigoPais = Inteiro(Texto(No, "cPaisObra"));
  E.xPais = Texto(No, "xPaisObra");
  O.Art = Texto(No, "numeroArt");
  O.CodigoCEI = Texto(No, "numeroCei");
  O.NumeroProjeto = Texto(No, "numeroProj");
  O.MatriculaObra = Texto(No, "numeroMatri");
}

void TNFSeR_Infisc::LeItens(TElementoXml Nota) {
  TDadosServico& S = NFSe.Servico;
  S.MunicipioIncidencia = 0;
  // A withholding of the 1.00 names, else of the 1.01 ones.
  const auto Retencao = [](TElementoXml Serv, const char* V100, const char* V101) {
    const double Valor = Decimal(Serv, V100);
    return Valor != 0 ? Valor : Decimal(Serv, V101);
  };
  for (const TElementoXml& Det : Nota.Filhos("det")) {
    const TElementoXml Serv = Det.FilhoLocal("serv");
    if (!Serv) continue;
    TItemServicoCollectionItem& It = S.ItemServico.AdicionaItem();
    It.CodServ = Texto(Serv, "cServ");
    It.Descricao = It.CodServ + " - " + Texto(Serv, "xServ");
    It.Quantidade = DecimalDoFilho(Serv, "qTrib", tcxDecimal4);
    It.ValorUnitario = DecimalDoFilho(Serv, "vUnit", tcxDecimal3);
    It.ValorTotal = DecimalDoFilho(Serv, "vServ", tcxDecimal3);
    It.ValorDesconto = Decimal(Serv, "vDesc");
    It.Aliquota = Decimal(Serv, "pISS");
    It.ValorISS = Decimal(Serv, "vISS");
    It.BaseCalculo = Decimal(Serv, "vBCISS");
    It.ValorReducao = Decimal(Serv, "vRed");
    It.ValorIrrf = Decimal(Serv, "vRetIR");
    It.AliquotaIrrf = Decimal(Serv, "pRetIR");
    It.BaseCalculoIrrf = Decimal(Serv, "vBCRetIR");
    It.ValorPis = Retencao(Serv, "vRetLei10833-PIS-PASEP", "vRetPISPASEP");
    It.AliquotaPis = Decimal(Serv, "pRetPISPASEP");
    It.BaseCalculoPis = Decimal(Serv, "vBCPISPASEP");
    It.ValorCofins = Retencao(Serv, "vRetLei10833-COFINS", "vRetCOFINS");
    It.AliquotaCofins = Decimal(Serv, "pRetCOFINS");
    It.BaseCalculoCofins = Decimal(Serv, "vBCCOFINS");
    It.ValorCsll = Retencao(Serv, "vRetLei10833-CSLL", "vRetCSLL");
    It.AliquotaCsll = Decimal(Serv, "pRetCSLL");
    It.BaseCalculoCsll = Decimal(Serv, "vBCCSLL");
    It.ValorInss = Decimal(Serv, "vRetINSS");
    It.AliquotaInss = Decimal(Serv, "pRetINSS");
    It.BaseCalculoInss = Decimal(Serv, "vBCINSS");
    It.CodLCServ = Texto(Serv, "cLCServ");
    if (const TElementoXml St = Det.FilhoLocal("ISSST")) {
      It.AliquotaISSST = Decimal(St, "pISSST");
      It.ValorISSST = Decimal(St, "vISSST");
      It.BaseCalculo = Decimal(St, "vBCST");
    }
    if (S.MunicipioIncidencia == 0) S.MunicipioIncidencia = Inteiro(Texto(Serv, "localTributacao"));
  }
}

void TNFSeR_Infisc::LeTotal(TElementoXml No) {
  if (!No) return;
  TValores& V = NFSe.Servico.Valores;
  V.ValorServicos = Decimal(No, "vServ");
  V.DescontoIncondicionado = Decimal(No, "vDesc");
  V.ValorLiquidoNfse = Decimal(No, "vtLiq");
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  V.ValorDespesas = Decimal(No, "vtDespesas");
  if (const TElementoXml Iss = No.FilhoLocal("ISS")) {
    V.BaseCalculo = Decimal(Iss, "vBCISS");
    V.ValorIss = Decimal(Iss, "vISS");
    V.ValorIssRetido = Decimal(Iss, "vSTISS");
    if (V.ValorIssRetido > 0) {
      V.IssRetido = TnfseSituacaoTributaria::stRetencao;
      NFSe.Servico.MunicipioIncidencia = Inteiro(NFSe.Tomador.Endereco.CodigoMunicipio);
    }
  }
  if (const TElementoXml Ret = No.FilhoLocal("Ret")) {
    V.ValorIr = Decimal(Ret, "vRetIR");
    V.ValorPis = Decimal(Ret, "vRetPISPASEP");
    V.ValorCofins = Decimal(Ret, "vRetCOFINS");
    V.ValorCsll = Decimal(Ret, "vRetCSLL");
    V.ValorInss = Decimal(Ret, "vRetINSS");
    V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  }
}

void TNFSeR_Infisc::LeDespesas(TElementoXml Nota) {
  for (const TElementoXml& No : Nota.Filhos("despesas")) {
    TDespesaCollectionItem& D = NFSe.Despesa().AdicionaItem();
    D.nItemDesp = Texto(No, "nItemDesp");
    D.xDesp = Texto(No, "xDesp");
    D.dDesp = Data(No, "dDesp");
    D.vDesp = Decimal(No, "vDesp");
  }
}

void TNFSeR_Infisc::LeTransportadora(TElementoXml No) {
  if (!No) return;
  TDadosTransportadora& T = NFSe.Transportadora;
  T.xNomeTrans = Texto(No, "xNomeTrans");
  T.xCpfCnpjTrans = Texto(No, "xCpfCnpjTrans");
  T.xInscEstTrans = Texto(No, "xInscEstTrans");
  T.xPlacaTrans = Texto(No, "xPlacaTrans");
  T.xEndTrans = Texto(No, "xEndTrans");
  T.cMunTrans = Inteiro(Texto(No, "cMunTrans"));
  T.xMunTrans = Texto(No, "xMunTrans");
  T.xUfTrans = Texto(No, "xUfTrans");
  T.cPaisTrans = Inteiro(Texto(No, "cPaisTrans"));
  T.xPaisTrans = Texto(No, "xPaisTrans");
  bool Ok = false;
  T.vTipoFreteTrans = ConverteCodigoParaTipoFrete(Ok, Texto(No, "vTipoFreteTrans"));
}

void TNFSeR_Infisc::LeParcelas(TElementoXml No) {
  if (!No) return;
  for (const TElementoXml& Fat : No.Filhos("fat")) {
    TParcelasCollectionItem& P = NFSe.CondicaoPagamento.Parcelas.AdicionaItem();
    P.Parcela = Texto(Fat, "nFat");
    P.DataVencimento = Data(Fat, "dVenc");
    P.Valor = Decimal(Fat, "vFat");
  }
}

void TNFSeR_Infisc::LeObservacoes(TElementoXml Nota) {
  std::string Texto;
  for (const TElementoXml& No : Nota.Filhos("infAdic")) Texto += No.Texto();
  NFSe.OutrasInformacoes = RestauraQuebras(Texto);
}

}  // namespace NFSe
