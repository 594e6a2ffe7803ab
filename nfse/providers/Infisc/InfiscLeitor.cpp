#include <exception>
#include <string>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/providers/Infisc/Infisc.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

double Decimal(TElementoXml Pai, const char* Nome) { return DecimalDoFilho(Pai, Nome); }

// 0 for a text that is not a whole number.
int32_t Inteiro(const std::string& Texto) {
  return static_cast<int32_t>(TentaLeInteiroEstrito(Texto).value_or(0));
}

// A "yyyy-mm-dd" date; 0 when empty or unreadable.
TDateTime Data(TElementoXml Pai, const char* Nome) {
  const std::string Conteudo = TextoDoFilho(Pai, Nome);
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
  NFSe.cNFSe = Inteiro(TextoDoFilho(No, "cNFS-e"));
  NFSe.CodigoVerificacao = std::to_string(NFSe.cNFSe);
  NFSe.InfID.ID = SomenteDigitos(NFSe.CodigoVerificacao);
  bool Ok = false;
  NFSe.NaturezaOperacao = ConverteCodigoParaNaturezaOperacao(Ok, TextoDoFilho(No, "natOp"));
  NFSe.SeriePrestacao = TextoDoFilho(No, "serie");
  NFSe.Numero = TextoDoFilho(No, "nNFS-e");
  NFSe.Competencia = Data(No, "dEmi");
  NFSe.refNF = TextoDoFilho(No, "refNF");
  const std::string Hora = TextoDoFilho(No, "hEmi");
  NFSe.DataEmissao = NFSe.Competencia + EncodeTime(Parte(Hora, 0) % 24, Parte(Hora, 3) % 60, 0, 0);
  NFSe.Servico.CodigoMunicipio = TextoDoFilho(No, "cMunFG");
  NFSe.ModeloNFSe = TextoDoFilho(No, "mod");
  NFSe.SituacaoNfse =
      TextoDoFilho(No, "cancelada") == "S" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  NFSe.MotivoCancelamento = TextoDoFilho(No, "motCanc");
  NFSe.Producao = TextoDoFilho(No, "ambienteEmi") == "1" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  NFSe.EmpreitadaGlobal = TextoDoFilho(No, "empreitadaGlobal") == "1"
                              ? TEmpreitadaGlobal::EgConstrucaoCivil
                              : TEmpreitadaGlobal::EgOutros;
}

void TNFSeR_Infisc::LeEmitente(TElementoXml No) {
  using R = TnfseRegimeEspecialTributacao;
  if (!No) return;
  TDadosPrestador& P = NFSe.Prestador;
  P.RazaoSocial = TextoDoFilho(No, "xNome");
  P.NomeFantasia = TextoDoFilho(No, "xFant");
  P.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(No, "CNPJ");
  P.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(No, "IM");
  P.IdentificacaoPrestador.InscricaoEstadual = TextoDoFilho(No, "IE");
  LeEndereco(No.FilhoLocal("end"), P.Endereco, P.Contato);
  const std::string Regime = TextoDoFilho(No, "regimeTrib");
  const int Codigo = static_cast<int>(TentaLeInteiroEstrito(Regime).value_or(1));
  NFSe.RegimeEspecialTributacao = Codigo == 1   ? R::retSimplesNacional
                                  : Codigo == 2 ? R::retMicroempresarioEmpresaPP
                                                : R::retLucroReal;
  P.Contato.Telefone = TextoDoFilho(No, "fone");
  P.Contato.Email = TextoDoFilho(No, "xEmail");
  P.Contato.xSite = TextoDoFilho(No, "xSite");
}

void TNFSeR_Infisc::LeEndereco(TElementoXml No, TEndereco& E, TContato& Contato) {
  if (!No) return;
  E.Endereco = TextoDoFilho(No, "xLgr");
  E.Numero = TextoDoFilho(No, "nro");
  E.Complemento = TextoDoFilho(No, "xCpl");
  E.Bairro = TextoDoFilho(No, "xBairro");
  E.CodigoMunicipio = TextoDoFilho(No, "cMun");
  E.xMunicipio = TextoDoFilho(No, "xMun");
  E.UF = TextoDoFilho(No, "UF");
  E.CEP = TextoDoFilho(No, "CEP");
  if (E.xMunicipio.empty()) {
    std::string Uf, Nome;
    LeUFNomeMunicipio(Inteiro(E.CodigoMunicipio), Uf, Nome);
    E.xMunicipio = Nome;
    if (E.UF.empty()) E.UF = Uf;
  }
  E.CodigoPais = Inteiro(TextoDoFilho(No, "cPais"));
  E.xPais = TextoDoFilho(No, "xPais");
  Contato.Telefone = TextoDoFilho(No, "fone");
  Contato.Email = TextoDoFilho(No, "xEmail");
}

void TNFSeR_Infisc::LeTomador(TElementoXml No) {
  if (!No) return;
  TDadosTomador& T = NFSe.Tomador;
  T.RazaoSocial = TextoDoFilho(No, "xNome");
  T.IdentificacaoTomador.CpfCnpj = LeCnpjCpf(No);
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(No, "IM");
  T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(No, "IE");
  LeEndereco(No.FilhoLocal("ender"), T.Endereco, T.Contato);
  T.Contato.Telefone = TextoDoFilho(No, "fone");
  T.Contato.Email = TextoDoFilho(No, "xEmail");
}

void TNFSeR_Infisc::LeObra(TElementoXml No) {
  if (!No) return;
  TDadosConstrucaoCivil& O = NFSe.ConstrucaoCivil;
  TEndereco& E = O.Endereco;
  E.Endereco = TextoDoFilho(No, "xLogObra");
  E.Complemento = TextoDoFilho(No, "xComplObra");
  E.Numero = TextoDoFilho(No, "vNumeroObra");
  E.Bairro = TextoDoFilho(No, "xBairroObra");
  E.CEP = TextoDoFilho(No, "xCepObra");
  E.CodigoMunicipio = TextoDoFilho(No, "cCidadeObra");
  E.xMunicipio = TextoDoFilho(No, "xCidadeObra");
  E.UF = TextoDoFilho(No, "xUfObra");
  E.CodigoPais = Inteiro(TextoDoFilho(No, "cPaisObra"));
  E.xPais = TextoDoFilho(No, "xPaisObra");
  O.Art = TextoDoFilho(No, "numeroArt");
  O.CodigoCEI = TextoDoFilho(No, "numeroCei");
  O.NumeroProjeto = TextoDoFilho(No, "numeroProj");
  O.MatriculaObra = TextoDoFilho(No, "numeroMatri");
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
    It.CodServ = TextoDoFilho(Serv, "cServ");
    It.Descricao = It.CodServ + " - " + TextoDoFilho(Serv, "xServ");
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
    It.CodLCServ = TextoDoFilho(Serv, "cLCServ");
    if (const TElementoXml St = Det.FilhoLocal("ISSST")) {
      It.AliquotaISSST = Decimal(St, "pISSST");
      It.ValorISSST = Decimal(St, "vISSST");
      It.BaseCalculo = Decimal(St, "vBCST");
    }
    if (S.MunicipioIncidencia == 0)
      S.MunicipioIncidencia = Inteiro(TextoDoFilho(Serv, "localTributacao"));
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
    D.nItemDesp = TextoDoFilho(No, "nItemDesp");
    D.xDesp = TextoDoFilho(No, "xDesp");
    D.dDesp = Data(No, "dDesp");
    D.vDesp = Decimal(No, "vDesp");
  }
}

void TNFSeR_Infisc::LeTransportadora(TElementoXml No) {
  if (!No) return;
  TDadosTransportadora& T = NFSe.Transportadora;
  T.xNomeTrans = TextoDoFilho(No, "xNomeTrans");
  T.xCpfCnpjTrans = TextoDoFilho(No, "xCpfCnpjTrans");
  T.xInscEstTrans = TextoDoFilho(No, "xInscEstTrans");
  T.xPlacaTrans = TextoDoFilho(No, "xPlacaTrans");
  T.xEndTrans = TextoDoFilho(No, "xEndTrans");
  T.cMunTrans = Inteiro(TextoDoFilho(No, "cMunTrans"));
  T.xMunTrans = TextoDoFilho(No, "xMunTrans");
  T.xUfTrans = TextoDoFilho(No, "xUfTrans");
  T.cPaisTrans = Inteiro(TextoDoFilho(No, "cPaisTrans"));
  T.xPaisTrans = TextoDoFilho(No, "xPaisTrans");
  bool Ok = false;
  T.vTipoFreteTrans = ConverteCodigoParaTipoFrete(Ok, TextoDoFilho(No, "vTipoFreteTrans"));
}

void TNFSeR_Infisc::LeParcelas(TElementoXml No) {
  if (!No) return;
  for (const TElementoXml& Fat : No.Filhos("fat")) {
    TParcelasCollectionItem& P = NFSe.CondicaoPagamento.Parcelas.AdicionaItem();
    P.Parcela = TextoDoFilho(Fat, "nFat");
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
